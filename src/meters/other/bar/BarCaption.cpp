/*
 * Writes a bar's readings as text, following a pattern with % codes. The constructor reads font,
 * colours and alignment from the settings once, with the alignment of mirrored positions turned
 * round. Paint then expands the pattern, measures the result and places it in the rectangle.
 */
#include "meters/other/bar/BarCaption.h"

#include "platform/NumberText.h"

namespace sorvex {
namespace {

// Tenths of a degree counted counter-clockwise, as Windows fonts take them, so this is a quarter
// turn clockwise.
constexpr int kDownward = -900;

// The start of an axis has no DT_ flag of its own.
UINT Opposite(UINT alignment, UINT atEnd) {
    // Right turns into left, which is 0, and a centred text stays centred, as only the end flag is
    // removed.
    return alignment == 0 ? atEnd : alignment & ~atEnd;
}

}  // namespace

void ExpandBarPattern(std::wstring& text, std::wstring_view pattern, const BarReading& current, const BarReading& held,
                      Extended floorDB) {
    const auto decibels = [floorDB](Extended db) { return db >= floorDB ? FormatFixed(db, 1) : L"---"; };
    text.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != L'%') {
            text += pattern[i];
        } else if (++i < pattern.size()) {
            // "%d dB (%p%%)" with -6 dB and a fraction of 0.5 gives "-6.0 dB (50.0%)". An unknown
            // code vanishes together with its %, and so does a lone % at the end.
            switch (pattern[i]) {
                case L'D':
                case L'd': text += decibels(current.db); break;
                case L'P':
                case L'p': text += FormatFixed(100 * current.fraction, 1); break;
                case L'B':
                case L'b': text += decibels(held.db); break;
                case L'R':
                case L'r': text += FormatFixed(100 * held.fraction, 1); break;
                case L'%': text += L'%'; break;
            }
        }
    }
}

BarCaption::BarCaption(const TFlexibleBarMeterProperty& settings, int positionIndex)
    : pattern_(settings.GetDisplayString(positionIndex)),
      font_(settings.GetFont()),
      color_(settings.GetColor(ColorSlot::Foreground)) {
    if (settings.GetBoolValue(Option::StringRotation90Degree)) font_.escapement = kDownward;
    if (settings.GetStoredColor(ColorSlot::StringDecoration) != kNoColor)
        outline_ = settings.GetColor(ColorSlot::StringDecoration);

    const UINT horizontal = settings.GetAlignmentFlag();
    const UINT vertical = settings.GetAlignmentVertFlag();
    alignment_ =
        (settings.IsMirrored(Option::OppositeDirHorz, positionIndex) ? Opposite(horizontal, DT_RIGHT) : horizontal) |
        (settings.IsMirrored(Option::OppositeDirVert, positionIndex) ? Opposite(vertical, DT_BOTTOM) : vertical);
}

void BarCaption::Paint(Canvas& canvas, const Rect& rect, const BarReading& current, const BarReading& held,
                       Extended floorDB) {
    ExpandBarPattern(text_, pattern_, current, held, floorDB);
    if (text_.empty()) return;

    // Beside the bar nothing would paint the text over again.
    canvas.IntersectClip(rect);
    canvas.SetBrushClear();
    canvas.SetFont(font_);
    const Point origin = Place(canvas.TextExtent(text_), rect);
    if (outline_ != kNoColor) {
        canvas.SetTextColor(outline_);
        // Four copies, each one pixel off, go first; the text itself then covers their middle and
        // leaves a rim.
        for (const Point shift : {Point{0, -1}, {-1, 0}, {0, 1}, {1, 0}}) canvas.TextAt(origin + shift, text_);
    }
    canvas.SetTextColor(color_);
    canvas.TextAt(origin, text_);
}

// A text that runs downward starts at the top right corner of its box.
Point BarCaption::Place(Size extent, const Rect& rect) const {
    const bool turned = font_.escapement != 0;
    const Size box = turned ? extent.Transposed() : extent;
    const auto offset = [this](int spare, UINT centered, UINT atEnd) {
        return alignment_ & centered ? spare / 2 : alignment_ & atEnd ? spare : 0;
    };
    // An extent of 80 by 16 turns into a box of 16 by 80. Centred in a rectangle 100 wide it
    // leaves 84 to spare, so the offset is 42 and the text starts at 42 + 16 = 58 from the left.
    return {rect.left + offset(rect.Width() - box.width, DT_CENTER, DT_RIGHT) + (turned ? box.width : 0),
            rect.top + offset(rect.Height() - box.height, DT_VCENTER, DT_BOTTOM)};
}

}  // namespace sorvex
