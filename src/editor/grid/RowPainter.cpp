/*
 * Draws one row of the grid as a caption cell and a value cell, or as a single band. PaintRow sets
 * the font, the clear brush and the text colour first, and the helpers build on that state.
 * PaintValue then chooses between free text, a swatch, a level bar and plain centred text.
 */
#include "editor/grid/RowPainter.h"

#include "foundation/Colors.h"
#include "platform/ui/Dock.h"
#include "platform/ui/Toolkit.h"

namespace sorvex {
namespace {

using ui::Narrowed;
using ui::Scaled;
using ui::SystemColor;

void DrawLine(Canvas& canvas, const Rect& rect, std::wstring_view text, UINT flags) {
    // DT_NOPREFIX draws an ampersand as it stands instead of underlining the next letter.
    // DT_VCENTER works only together with DT_SINGLELINE.
    canvas.TextIn(rect, text, flags | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

Rect WholeRow(const RowPlace& place) {
    return {place.caption.left, place.caption.top, place.value.right, place.value.bottom};
}

void PaintHeader(Canvas& canvas, const TValueInfo& row, const Rect& band) {
    canvas.FillRect(band, SystemColor(COLOR_BTNSHADOW));
    canvas.SetTextColor(SystemColor(COLOR_BTNHIGHLIGHT));
    DrawLine(canvas, Narrowed(band, Scaled(6)), row.Caption(), DT_END_ELLIPSIS);
}

// Some colour schemes have a hot-light colour that cannot be read on their button face.
Color LinkColor() {
    constexpr int kLeastContrast = kHlsMax / 4;
    const Color hot = SystemColor(COLOR_HOTLIGHT);
    const int contrast = std::abs(RGBToHLS(hot).luminance - RGBToHLS(SystemColor(COLOR_BTNFACE)).luminance);
    return contrast >= kLeastContrast ? hot : SystemColor(COLOR_HIGHLIGHT);
}

// Text that may be an address or a path.
void PaintFreeText(Canvas& canvas, const TValueInfo& row, const Rect& cell, bool hovered) {
    // A copy, so the underline does not spread to the toolkit's own font.
    Font font = ui::Toolkit::GetFont();
    if (hovered) {
        font.style.Set(FontStyle::Underline);
        canvas.SetTextColor(LinkColor());
    }
    canvas.SetFont(font);
    // A path is shortened in its middle, which keeps the file name readable. A link is shortened
    // at its end and, having no alignment flag, starts at the left.
    const UINT plain = DT_PATH_ELLIPSIS | (row.Is<LabelData>() ? DT_LEFT : DT_CENTER);
    DrawLine(canvas, Narrowed(cell, Scaled(3)), row.ValueText(), row.IsLink() ? DT_END_ELLIPSIS : plain);
}

// A cell of 80 by 20 pixels gets margins of 10 and 5, and the picture then reaches one pixel
// further right and down.
Rect PictureRect(const Rect& cell) {
    Rect rect = Narrowed(cell, cell.Width() / 8, cell.Height() / 4);
    ++rect.right;
    ++rect.bottom;
    return rect;
}

void PaintSwatch(Canvas& canvas, const TValueInfo& row, const Rect& cell) {
    // A row without a default colour of its own shows the button face in its place.
    const Color fallback = row.Data<TColorBoxControlData>().DefaultColorColor;
    const Color color =
        ResolveDefaultColor(row.Value().As<Color>(), fallback == kNoColor ? SystemColor(COLOR_BTNFACE) : fallback);
    const Rect swatch = PictureRect(cell);
    if (row.IsEnabled()) {
        // The rainbow is a marker rather than a colour to fill with, so it is tested before the
        // colour is resolved. A disabled row skips the fill and keeps only a grey outline.
        color == kRainbowColor ? FillRainbow(canvas, swatch) : canvas.FillRect(swatch, ResolveSystemColor(color));
    }
    canvas.SetPen({row.IsEnabled() ? kBlack : SystemColor(COLOR_GRAYTEXT)});
    // PaintRow has cleared the brush, so this adds the outline and leaves the fill alone.
    canvas.Rectangle(swatch);
}

Extended LevelFraction(const TValueInfo& row) {
    const auto& range = row.Data<TTrackBarControlData>();
    // Equal ends would divide by zero below.
    if (range.MinValue == range.MaxValue) return 0;
    // In a range of 0 to 200 the value 50 gives 0.25. Values outside the range count as its nearer
    // end.
    return EnsureRangeFloat((row.Value().AsFloat() - range.MinValue) / (range.MaxValue - range.MinValue), 0, 1);
}

void PaintLevelBar(Canvas& canvas, const TValueInfo& row, const Rect& cell) {
    constexpr int kFewestSegments = 10;
    const Rect outer = PictureRect(cell);
    RECT edge = outer.Native();
    DrawEdge(canvas.Handle(), &edge, BDR_SUNKENOUTER, BF_RECT);

    const Rect inner = outer.Inset(2);
    const Color color = SystemColor(row.IsEnabled() ? COLOR_HIGHLIGHT : COLOR_GRAYTEXT);
    const auto fill = [&](int offset, int width) {
        // Cuts off what sticks out on the right. With an inner width of 124 and a pitch of 6 there
        // are 21 segments, and the last would end at 125.
        canvas.FillRect(Rect::At({inner.left + offset, inner.top}, {width, inner.Height()}).Intersection(inner), color);
    };
    const int pitch = Scaled(6);
    const int segments = SafeRound(Extended(inner.Width()) / pitch);
    // Too narrow for segments, the bar is filled without gaps: a width of 40 gives 7 segments, so
    // a fraction of 0.25 fills 10 pixels.
    if (segments < kFewestSegments) return fill(0, SafeRound(LevelFraction(row) * inner.Width()));
    // Of 21 segments a fraction of 0.25 lights 5. Each is one pixel narrower than the pitch, which
    // leaves the gap.
    for (int i = 0, lit = SafeRound(LevelFraction(row) * segments); i < lit; ++i) fill(i * pitch, pitch - 1);
}

void PaintValue(Canvas& canvas, const TValueInfo& row, const Rect& cell, bool hovered) {
    // An empty value leaves the cell blank, even if the row has an OnDrawValue.
    if (row.Value().IsEmpty()) return;
    const std::wstring text = row.ValueText();
    if (!row.OnDrawValue) {
        if (row.Is<LabelData>() || row.Is<TEditControlData>() || row.Is<TEllipsisControlData>()) {
            return PaintFreeText(canvas, row, cell, hovered);
        }
        // Text goes before the picture: a swatch or level bar is drawn only if ValueText has
        // nothing to say, as it has for "no colour" or a named end of the range.
        if (text.empty() && row.Is<TColorBoxControlData>()) return PaintSwatch(canvas, row, cell);
        if (text.empty() && row.Is<TTrackBarControlData>()) return PaintLevelBar(canvas, row, cell);
    }
    DrawLine(canvas, cell, text, DT_CENTER | DT_END_ELLIPSIS);
}

}  // namespace

void PaintRow(Canvas& canvas, const TValueInfo& row, const RowPlace& place) {
    canvas.SetFont(ui::Toolkit::GetFont());
    canvas.SetBrushClear();
    canvas.SetTextColor(SystemColor(row.IsEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    // A label without a value takes the whole row. PaintValue is still called for it below, but
    // returns at once on the empty value.
    const bool spans = row.Is<HeaderData>() || (row.Is<LabelData>() && row.Value().IsEmpty());
    const Rect caption = spans ? WholeRow(place) : place.caption;
    if (row.Is<HeaderData>()) {
        PaintHeader(canvas, row, caption);
    } else {
        canvas.FillRect(caption, SystemColor(COLOR_BTNFACE));
        const Rect text{caption.left + CaptionInset(row), caption.top, caption.right - 1, caption.bottom};
        DrawLine(canvas, text, row.Caption(), DT_END_ELLIPSIS);
        PaintValue(canvas, row, Narrowed(place.value, 1), place.hovered);
    }
    if (place.focused) {
        const RECT outline = caption.Native();
        // The dotted outline depends on the text colour in force, which the helpers may have
        // changed.
        canvas.SetTextColor(kBlack);
        DrawFocusRect(canvas.Handle(), &outline);
    }
}

// At 96 dots per inch an Indent of 12 gives 1 + 22 = 23 pixels. The single pixel is not scaled.
int CaptionInset(const TValueInfo& row) {
    return 1 + Scaled(10 + row.Indent);
}

void FillRainbow(Canvas& canvas, const Rect& rect) {
    for (int i = 0; i < rect.Width(); ++i) {
        canvas.FillRect(Rect::At({rect.left + i, rect.top}, {1, rect.Height()}), GetRainbowColor(rect.Width(), i));
    }
}

}  // namespace sorvex
