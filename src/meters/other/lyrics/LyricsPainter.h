#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/meter/CustomMeter.h"
#include "meters/other/lyrics/LyricsLayout.h"

namespace sorvex {

struct LyricsStyle {
    Color background;
    Color inactive;
    Color active;     // the row being sung, or the sung part of a word-timed one
    Color activeRow;  // the rest of a word-timed row
    TextAlignment alignment;
    bool wipes;  // the lyrics have word tags
};

// Draws the rows in view. It remembers how each looks, and paints only what has changed.
class LyricsPainter {
public:
    LyricsPainter() = default;
    LyricsPainter(LyricsLayout layout, const LyricsStyle& style, std::size_t rowCount);

    const LyricsLayout& Layout() const { return layout_; }

    // Without a time no row is active.
    void DrawRows(const Channel& channel, std::span<const TLyricsDisplay> rows, const ScrollPosition& scroll,
                  std::optional<LyricsTime> time);

private:
    struct Look {
        enum class Kind { NotDrawn, Inactive, Active, Wiped };

        Kind kind = Kind::NotDrawn;
        int edge = 0;  // of a wipe: the x up to which the row is sung

        friend bool operator==(const Look&, const Look&) = default;
    };

    Look LookOf(const Canvas& canvas, const TLyricsDisplay& row, Look drawn, std::optional<LyricsTime> time) const;
    int WipeEdge(const Canvas& canvas, std::wstring_view text, const Wipe& wipe) const;
    void DrawRow(const Channel& channel, const Rect& rect, std::wstring_view text, Look look, Look onScreen) const;

    LyricsLayout layout_;
    LyricsStyle style_{};
    std::vector<Look> looks_;
    std::optional<ScrollPosition> drawnAt_;
};

}  // namespace sorvex
