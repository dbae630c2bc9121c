/*
 * Works out how many rows fit, how high they are, where they lie and in which font they are drawn.
 * The order depends on the settings: an automatic row count needs the font first, while a fixed
 * count gives the row height that the font must then fit.
 */
#include "meters/other/lyrics/LyricsLayout.h"

#include "engine/drawing/TextLayout.h"
#include "platform/Bitmap.h"

namespace sorvex {
namespace {

constexpr int kRowSpacing = 2;

Font ChooseFont(const IPropFont2& settings, std::span<const TLyricsDisplay> rows, Size room, Canvas& work) {
    Font font = settings.GetFont();
    font.size = LowSevenBits(settings.GetFontSize());
    if (font.size != 0) return font;

    // Widths are compared at one trial size to find the widest row, so that the size search has to
    // fit a single text.
    constexpr int kMeasuringSize = 50;
    work.SetFont({font.name, kMeasuringSize, font.style});
    std::wstring_view widest;
    int widestWidth = 0;
    for (const TLyricsDisplay& row : rows) {
        if (const int width = work.TextExtent(row.text).width; width > widestWidth) {
            widest = row.text;
            widestWidth = width;
        }
    }
    font.size = widest.empty() ? Font().size
                               : FitFontSize(widest, LowSevenBits(settings.GetFontMinSize()),
                                             LowSevenBits(settings.GetFontMaxSize()), work, font, kRowSpacing, room);
    return font;
}

}  // namespace

LyricsLayout LayoutRows(const TLyricsMeterProperty& settings, std::span<const TLyricsDisplay> rows, const Rect& rect) {
    Bitmap work({1, 1});
    LyricsLayout layout{
        {.rows = LowSevenBits(settings.GetRowCount()), .activeRow = LowSevenBits(settings.GetActiveRowPositon())}};
    LyricsView& view = layout.view;

    // A fixed count above the height in pixels would make rows of height 0, by which the painter
    // divides, so it is treated as automatic.
    const bool automatic = view.rows == 0 || rect.Height() < view.rows;
    if (automatic) {
        layout.font = ChooseFont(settings, rows, rect.Extent(), work);
        work.SetFont(layout.font);
        const int fitting = rect.Height() / (work.TextExtent(L" ").height + kRowSpacing);
        // At least 1, because the height is divided by it below.
        view.rows = std::max(std::min(fitting, static_cast<int>(rows.size())), 1);
    }
    view.rowHeight = rect.Height() / view.rows;

    // The pixels left over by the division are split above and below: a height of 103 with 5 rows
    // gives rows of 20 and a top offset of 1.
    const int height = view.rows * view.rowHeight;
    const int top = rect.top + (rect.Height() - height) / 2;
    const int margin = std::max(SafeRound(view.rowHeight / 8.0L), 4);
    layout.textRect = {rect.left + margin, top, rect.right - margin, top + height};
    if (!automatic) layout.font = ChooseFont(settings, rows, {layout.textRect.Width(), view.rowHeight}, work);
    return layout;
}

}  // namespace sorvex
