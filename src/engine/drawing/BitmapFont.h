#pragma once

#include <string_view>
#include <vector>

#include "foundation/aspects/TextAspects.h"
#include "platform/Canvas.h"

namespace sorvex {

// The font name that chooses the built-in font.
inline constexpr wchar_t kBitmapFontName[] = L"#SORVEX";

// One of the two built-in pixel fonts, for labels too small for a system font. They have the digits and a few
// signs; "~" is the infinity sign. A character without a glyph takes no room.
class BitmapFont {
public:
    static const BitmapFont& Small();
    static const BitmapFont& Large();
    // Any stored size but Small is large.
    static const BitmapFont& Of(BitmapFontSize size) { return size == BitmapFontSize::Small ? Small() : Large(); }
    // The one that a font's name and size choose, or null for a system font.
    static const BitmapFont* For(const Font& font);

    int Height() const { return height_; }
    Size Measure(std::wstring_view text) const;

    // In the canvas's text colour, and on its brush's colour when that is solid. Of the DT_ flags, the alignments
    // and DT_NOCLIP count.
    void Draw(Canvas& canvas, std::wstring_view text, const Rect& rect, UINT flags) const;

private:
    struct Glyph {
        wchar_t character;
        int width;
        std::vector<Line> strokes;  // its horizontal runs of pixels
    };

    // The glyphs stand side by side in the strip.
    BitmapFont(const wchar_t* strip, std::vector<Glyph> glyphs, bool centersRoundingUp);

    const Glyph* Find(wchar_t character) const;
    Rect Place(Size extent, const Rect& rect, UINT flags) const;

    std::vector<Glyph> glyphs_;
    int height_ = 0;
    bool centersRoundingUp_;
};

// The extent of a text in any font, the built-in one included.
Size MeasureText(std::wstring_view text, const Font& font);

}  // namespace sorvex
