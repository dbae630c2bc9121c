/*
 * Turns parsed lyrics into display rows with their times, and tells for a given time whether a row
 * is waiting, being sung or sung. BuildRows spreads lyrics without time tags over the media, and
 * otherwise copies the tags of each line and filters the rows. The scroll time or the spread step
 * goes along as lineStep.
 */
#include "meters/other/lyrics/LyricsRows.h"

#include <algorithm>

#include "foundation/Numbers.h"

namespace sorvex {
namespace {

constexpr int kLingerTime = 1100;

// Evenly over the middle nine tenths of the media.
LyricsRows SpreadRows(const TLyricsControl& lyrics, const RowRules& rules) {
    LyricsRows spread{.lineStep = rules.scrollTime};
    LyricsTime start = 0;
    if (rules.mediaDuration) {
        // For 200,000 ms and 18 lines the silence is 20,000, each line gets 10,000, and the rows
        // run from 10,000 to 190,000. BuildRows has already returned if there are no lines to
        // divide by.
        const LyricsTime silence = *rules.mediaDuration / 10;
        spread.lineStep = SafeRound(Extended(*rules.mediaDuration - silence) / lyrics.Lines().size());
        start = silence / 2;
    }
    for (const TLyricsLineInfo& line : lyrics.Lines()) {
        spread.rows.push_back({line.text, {{start, start + spread.lineStep}}});
        start += spread.lineStep;
    }
    return spread;
}

TLyricsDisplay RowOf(const TLyricsLineInfo& line) {
    TLyricsDisplay row{line.text};
    for (const TTimeTagArray& tags : line.occurrences) {
        row.occurrences.push_back({tags.front().time, tags.back().time + kLingerTime, tags});
    }
    return row;
}

// An untagged row counts as earlier than any time, so a blank row before it is dropped when short
// blanks are left out.
LyricsTime StartOf(const TLyricsDisplay& row) {
    return row.occurrences.empty() ? -1 : row.occurrences.front().start;
}

Wipe WipeAt(const TTimeTagArray& tags, LyricsTime time) {
    // The time must not precede the first tag, or next[-1] would lie before the array; GetRowState
    // sees to that. With tags at 1,000 and 2,000, the time 1,250 gives a progress of 2,500.
    const auto next = std::ranges::upper_bound(tags, time, {}, &TimeTag::time);
    const TimeTag current = next[-1];
    if (next == tags.end()) return {current.pos, current.pos};
    return {current.pos, next->pos,
            static_cast<int>((time - current.time) * Wipe::kWhole / (next->time - current.time))};
}

}  // namespace

RowState TLyricsDisplay::GetRowState(LyricsTime time) const {
    RowPhase phase = RowPhase::Sung;
    // Later occurrences override earlier ones: a row sung at 10 s and again at 60 s is waiting at
    // 30 s.
    for (const Occurrence& occurrence : occurrences) {
        if (occurrence.tags.empty() || occurrence.tags.back().time < time) {
            phase = RowPhase::Sung;
        } else if (time < occurrence.start) {
            phase = RowPhase::Waiting;
        } else {
            return {RowPhase::BeingSung, WipeAt(occurrence.tags, time)};
        }
    }
    return {phase};
}

LyricsRows BuildRows(const TLyricsControl& lyrics, const RowRules& rules) {
    if (lyrics.Lines().empty()) return {};
    if (!lyrics.HasTimeTags()) return SpreadRows(lyrics, rules);

    std::vector<TLyricsDisplay> rows;
    for (const TLyricsLineInfo& line : lyrics.Lines()) {
        if (rules.hideUntagged && line.occurrences.empty()) continue;
        TLyricsDisplay row = RowOf(line);
        // A blank row is judged when the next row with text shows how long it lasted. Further
        // blanks in a run are skipped, so the first one's start counts.
        if (rules.shortestBlank > 0 && !rows.empty() && rows.back().text.empty()) {
            if (row.text.empty()) continue;
            if (StartOf(row) - StartOf(rows.back()) <= rules.shortestBlank) rows.pop_back();
        }
        rows.push_back(std::move(row));
    }
    return {std::move(rows), rules.scrollTime};
}

}  // namespace sorvex
