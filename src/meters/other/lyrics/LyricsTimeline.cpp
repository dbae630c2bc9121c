/*
 * Maps a playing time to the scroll position of the lyrics view. The constructor orders the rows,
 * lists each occurrence as an entry in time order, and plans when each entry scrolls to the next.
 * CalcScrollPosition then searches those entries, first for a smooth scroll in progress and
 * otherwise for the row that should be at rest.
 */
#include "meters/other/lyrics/LyricsTimeline.h"

#include <algorithm>

namespace sorvex {

LyricsTimeline::LyricsTimeline(LyricsRows rows, LyricsSort sort)
    : rows_(std::move(rows.rows)), lineStep_(rows.lineStep), descending_(sort == LyricsSort::Descending) {
    // Sorting comes first because entries store row indexes, and the scrolls are planned last
    // because they need the entries in time order.
    if (sort == LyricsSort::Ascending || descending_) SortRows();
    ListEntries();
    PlanScrolls();
}

// An untagged row stays with the one before it.
void LyricsTimeline::SortRows() {
    using Timed = std::pair<LyricsTime, TLyricsDisplay>;
    std::vector<Timed> timed;
    LyricsTime start = 0;
    for (TLyricsDisplay& row : rows_) {
        if (!row.occurrences.empty()) start = row.occurrences.front().start;
        timed.emplace_back(start, std::move(row));
    }
    // Stable, so that an untagged row, which shares the time of the one before it, is not
    // separated from it.
    std::ranges::stable_sort(timed, {}, &Timed::first);
    std::ranges::transform(timed, rows_.begin(), [](Timed& row) { return std::move(row.second); });
    if (descending_) std::ranges::reverse(rows_);
}

void LyricsTimeline::ListEntries() {
    for (int row = 0; row < std::ssize(rows_); ++row) {
        int index = 0;
        for (const Occurrence& o : rows_[row].occurrences) entries_.push_back({row, index++, o.start, o.end});
    }
    // Of entries with equal starts, the row earlier in the sorted time order comes first; the
    // negated index undoes the reversal of a descending list.
    std::ranges::stable_sort(
        entries_, {}, [this](const TLyricsEntry& e) { return std::pair(e.start, descending_ ? -e.row : e.row); });
}

// A scroll ends when its occurrence does, or earlier if it would overlap the next scroll.
void LyricsTimeline::PlanScrolls() {
    const TLyricsEntry* next = nullptr;
    // Backwards, because each limit comes from the following entry. With a step of 800, if the
    // next scroll runs from 4,500 to 5,300 and this entry ends at 5,000, its scroll is moved to
    // 3,700 to 4,500.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); next = &*entry++) {
        if (next) entry->end = std::min(entry->end, next->start);
        // Written back to the row, whose occurrence end decides how long a wipe lingers in
        // LyricsPainter.
        rows_[entry->row].occurrences[entry->occurrence].end = entry->end;

        const bool crowded = next && entry->end > next->scrollStart;
        entry->scrollEnd = crowded ? next->scrollStart : entry->end;
        entry->scrollStart = entry->scrollEnd - lineStep_;
        if (crowded && entry->scrollStart < 0) entry->scrollStart = entry->scrollEnd = 0;
    }
}

int LyricsTimeline::LimitTopLine(int line, const LyricsView& view) const {
    // The lower bound is applied last, so fewer rows than the view holds give 0 and not a negative
    // line.
    return std::max(std::min(line, static_cast<int>(rows_.size()) - view.rows), 0);
}

int LyricsTimeline::RestLine(const LyricsView& view) const {
    return descending_ ? LimitTopLine(static_cast<int>(rows_.size()), view) : 0;
}

ScrollPosition LyricsTimeline::CalcScrollPosition(LyricsTime time, const LyricsView& view, bool smooth) const {
    if (smooth && lineStep_ > 0 && !entries_.empty()) {
        if (const std::optional<ScrollPosition> position = SmoothPosition(time, view)) return *position;
    }
    int entry = FindEntry(time, &TLyricsEntry::start);
    if (entry < 0) return {RestLine(view)};
    // Once an entry has ended, the next one is already shown, before its own start.
    if (entry + 1 < std::ssize(entries_) && entries_[entry].end < time) ++entry;
    return {TopLineFor(entry, view)};
}

int LyricsTimeline::TopLineFor(int entry, const LyricsView& view) const {
    const int span = view.rows - static_cast<int>(view.activeRow);
    return span < 0 ? 0 : LimitTopLine(entries_[entry].row - span / 2, view);
}

// Not a standard search: the first few scrolls can be out of order, and of equal times the one it meets first counts.
int LyricsTimeline::FindEntry(LyricsTime time, LyricsTime TLyricsEntry::*kind) const {
    int low = 0;
    for (int high = static_cast<int>(entries_.size()) - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (entries_[middle].*kind == time) return middle;
        entries_[middle].*kind < time ? low = middle + 1 : high = middle - 1;
    }
    // The last entry before the time, or -1 if there is none.
    return low - 1;
}

std::optional<ScrollPosition> LyricsTimeline::SmoothPosition(LyricsTime time, const LyricsView& view) const {
    const int last = static_cast<int>(entries_.size()) - 1;
    if (const int entry = FindEntry(time, &TLyricsEntry::scrollStart); entry >= 0) {
        // The scroll is over, so the caller falls back on the position at rest.
        if (time > entries_[entry].scrollEnd) return std::nullopt;
        return Between(TopLineFor(entry, view), TopLineFor(std::min(entry + 1, last), view),
                       time - entries_[entry].scrollStart, view);
    }

    // The lead-in, from the top of the text to the first row that is sung.
    const LyricsTime elapsed = time - (entries_.front().start - lineStep_);
    const int target = TopLineFor(descending_ ? last : 0, view);
    if (elapsed < 0 || elapsed > lineStep_ || target == 0) return std::nullopt;
    return Between(0, target, elapsed, view);
}

ScrollPosition LyricsTimeline::Between(int fromLine, int toLine, LyricsTime elapsed, const LyricsView& view) const {
    if (fromLine == toLine) return {fromLine};
    const Extended distance = Extended(view.rowHeight) * std::abs(toLine - fromLine);
    const int moved = SafeRound(elapsed * distance / lineStep_);
    return {std::min(fromLine, toLine), fromLine < toLine ? -moved : moved - SafeRound(distance), true};
}

}  // namespace sorvex
