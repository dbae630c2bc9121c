#pragma once

#include <optional>
#include <vector>

#include "meters/other/lyrics/LyricsMeterProperty.h"
#include "meters/other/lyrics/LyricsRows.h"

namespace sorvex {

struct LyricsView {
    int rows = 1;
    int rowHeight = 0;
    ActiveRowPosition activeRow = ActiveRowPosition::Lower;
};

struct ScrollPosition {
    int topLine = 0;
    int offset = 0;  // of the top line, in pixels; never positive
    bool smooth = false;

    friend bool operator==(const ScrollPosition&, const ScrollPosition&) = default;
};

// The rows in the order in which they are shown, and where the view stands at any time.
class LyricsTimeline {
public:
    LyricsTimeline() = default;
    LyricsTimeline(LyricsRows rows, LyricsSort sort);

    const std::vector<TLyricsDisplay>& Rows() const { return rows_; }

    int LimitTopLine(int line, const LyricsView& view) const;
    // Where the view stands before the first row's time, and while stopped.
    int RestLine(const LyricsView& view) const;
    ScrollPosition CalcScrollPosition(LyricsTime time, const LyricsView& view, bool smooth) const;

private:
    // An occurrence. The view moves on to the next in the line step from `scrollStart` to `scrollEnd`.
    struct TLyricsEntry {
        int row;
        int occurrence;
        LyricsTime start;
        LyricsTime end;
        LyricsTime scrollStart = 0;
        LyricsTime scrollEnd = 0;
    };

    void SortRows();
    void ListEntries();
    void PlanScrolls();

    int TopLineFor(int entry, const LyricsView& view) const;
    // The last entry whose time of that kind has come, or -1.
    int FindEntry(LyricsTime time, LyricsTime TLyricsEntry::*kind) const;
    std::optional<ScrollPosition> SmoothPosition(LyricsTime time, const LyricsView& view) const;
    ScrollPosition Between(int fromLine, int toLine, LyricsTime elapsed, const LyricsView& view) const;

    std::vector<TLyricsDisplay> rows_;
    std::vector<TLyricsEntry> entries_;  // by their start
    LyricsTime lineStep_ = 0;
    bool descending_ = false;
};

}  // namespace sorvex
