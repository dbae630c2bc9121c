/*
 * Draws and measures text in two built-in pixel fonts. On first use, a font cuts its resource
 * strip into glyphs by the widths listed and keeps the black pixels as horizontal strokes.
 * Measuring and drawing both advance by a glyph's width plus one column and skip characters
 * without a glyph, so the two must change together.
 */
#include "engine/drawing/BitmapFont.h"

#include <algorithm>
#include <array>

#include "platform/Bitmap.h"

namespace sorvex {
namespace {

// A glyph's pixels are the black ones.
std::vector<Line> TraceStrokes(const ConstPixelView& strip, int left, int width) {
    std::vector<Line> strokes;
    for (int y = 0; y < strip.Extent().height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((strip[{left + x, y}] & kRgbMask) != 0) continue;
            // A stroke's end is one past its last pixel, so a pixel that starts there extends it.
            // Black at 1, 2 and 4 gives the strokes 1 to 3 and 4 to 5. The comparison includes y,
            // so no stroke runs on into the next row.
            if (strokes.empty() || strokes.back().to != Point{x, y}) strokes.push_back({{x, y}});
            strokes.back().to = {x + 1, y};
        }
    }
    return strokes;
}

}  // namespace

const BitmapFont& BitmapFont::Small() {
    // Order and widths must match the strip, as each glyph starts where the one before it ends:
    // '0' has columns 0 to 3, '1' has 4 to 6.
    static const BitmapFont font(L"CHARS_SMALL", {{'0', 4}, {'1', 3}, {'2', 4}, {'3', 4}, {'4', 4}, {'5', 4}, {'6', 4},
                                                  {'7', 4}, {'8', 4}, {'9', 4}, {'k', 3}, {'-', 3}, {'.', 1}, {'~', 9},
                                                  {'+', 3}, {',', 2}, {'/', 3}, {'L', 4}, {'R', 4}, {'C', 4}},
                                 false);
    return font;
}

const BitmapFont& BitmapFont::Large() {
    static const BitmapFont font(
        L"CHARS_LARGE",
        {{'0', 6}, {'1', 4}, {'2', 6},  {'3', 6}, {'4', 6}, {'5', 6}, {'6', 6}, {'7', 6}, {'8', 6}, {'9', 6}, {'V', 6},
         {'U', 5}, {'-', 4}, {'~', 11}, {'L', 6}, {'R', 6}, {'.', 1}, {'+', 5}, {',', 2}, {'/', 4}, {'C', 6}, {'k', 4}},
        true);
    return font;
}

const BitmapFont* BitmapFont::For(const Font& font) {
    if (!EqualsIgnoreCase(font.name, kBitmapFontName)) return nullptr;
    return font.size < 7 ? &Small() : &Large();
}

BitmapFont::BitmapFont(const wchar_t* strip, std::vector<Glyph> glyphs, bool centersRoundingUp)
    : glyphs_(std::move(glyphs)), centersRoundingUp_(centersRoundingUp) {
    const Bitmap bitmap = Bitmap::FromResource(strip);
    height_ = bitmap.Height();
    int left = 0;
    for (Glyph& glyph : glyphs_) {
        glyph.strokes = TraceStrokes(bitmap.Pixels(), left, glyph.width);
        left += glyph.width;
    }
}

Size BitmapFont::Measure(std::wstring_view text) const {
    int width = 0;
    for (const wchar_t character : text) {
        if (const Glyph* glyph = Find(character)) width += glyph->width + 1;
    }
    // No gap follows the last glyph: "10" in the small font is 3 + 1 + 4 = 8 wide. An empty text
    // is 0 wide but keeps the height.
    return {std::max(width - 1, 0), height_};
}

void BitmapFont::Draw(Canvas& canvas, std::wstring_view text, const Rect& rect, UINT flags) const {
    const Rect box = Place(Measure(text), rect, flags);
    const Rect visible = flags & DT_NOCLIP ? box : box.Intersection(rect);
    if (visible.IsEmpty()) return;
    if (canvas.GetBrush().style == BrushStyle::Solid) canvas.FillRect(visible);

    const Pen pen = canvas.GetPen();
    canvas.SetPen({canvas.GetTextColor()});
    // Starts from the whole box, not its visible part, so that cut-off text keeps its position.
    Point origin = box.TopLeft();
    for (const wchar_t character : text) {
        const Glyph* glyph = Find(character);
        if (!glyph) continue;
        std::array<Line, 48> lines;  // the widest glyph has room for 42 strokes
        std::size_t count = 0;
        for (const auto& [from, to] : glyph->strokes) {
            const Rect run = Rect{from.x, from.y, to.x, to.y + 1}.Moved(origin).Intersection(visible);
            // GDI lines leave out their end point, which fits a stroke's exclusive end. Beyond 48
            // strokes, at() throws instead of writing past the array.
            if (!run.IsEmpty()) lines.at(count++) = {run.TopLeft(), {run.right, run.top}};
        }
        canvas.DrawLines(std::span(lines).first(count));
        origin.x += glyph->width + 1;
    }
    canvas.SetPen(pen);
}

const BitmapFont::Glyph* BitmapFont::Find(wchar_t character) const {
    const auto found = std::ranges::find(glyphs_, character, &Glyph::character);
    return found != glyphs_.end() ? &*found : nullptr;
}

Rect BitmapFont::Place(Size extent, const Rect& rect, UINT flags) const {
    const auto offset = [&](int spare, UINT centered, UINT atEnd) {
        // A spare of 5 gives 3 in the large font and 2 in the small one. A spare of -5 gives -2,
        // so the text juts out on both sides.
        if (flags & centered) return (centersRoundingUp_ && spare > 0 ? spare + 1 : spare) / 2;
        return flags & atEnd ? spare : 0;
    };
    return Rect::At({rect.left + offset(rect.Width() - extent.width, DT_CENTER, DT_RIGHT),
                     rect.top + offset(rect.Height() - extent.height, DT_VCENTER, DT_BOTTOM)},
                    extent);
}

Size MeasureText(std::wstring_view text, const Font& font) {
    if (const BitmapFont* builtIn = BitmapFont::For(font)) return builtIn->Measure(text);
    Bitmap scratch;
    scratch.SetFont(font);
    return scratch.TextExtent(text);
}

}  // namespace sorvex
