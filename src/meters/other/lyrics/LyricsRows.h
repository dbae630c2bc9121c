#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/lyrics/LyricsControl.h"

namespace sorvex {

// In milliseconds.
using LyricsTime = std::int64_t;

// One time that a row is the current one.
struct Occurrence {
    LyricsTime start;
    LyricsTime end;      // a little after it is sung, unless the next begins sooner
    TTimeTagArray tags;  // none in lyrics without tags
};

// How far a row is sung: its characters before `from`, and so many ten-thousandths of those from there to `to`.
struct Wipe {
    static constexpr int kWhole = 10'000;

    int from = 0;
    int to = 0;
    int progress = kWhole;

    friend bool operator==(const Wipe&, const Wipe&) = default;
};

enum class RowPhase { Waiting, Sung, BeingSung };

struct RowState {
    RowPhase phase = RowPhase::Waiting;
    Wipe wipe;  // while it is being sung

    friend bool operator==(const RowState&, const RowState&) = default;
};

struct TLyricsDisplay {
    std::wstring text;
    std::vector<Occurrence> occurrences;  // none for an untagged line among timed ones

    // A row that is to be sung again is waiting.
    RowState GetRowState(LyricsTime time) const;
};

struct RowRules {
    bool hideUntagged = true;
    int shortestBlank = 0;  // a blank line that lasts no longer is left out; 0 keeps them all
    int scrollTime = 800;
    std::optional<LyricsTime> mediaDuration;  // over which lyrics without tags are spread
};

struct LyricsRows {
    std::vector<TLyricsDisplay> rows;  // in the order of the text
    LyricsTime lineStep = 0;           // how long a scroll from row to row takes
};

LyricsRows BuildRows(const TLyricsControl& lyrics, const RowRules& rules);

}  // namespace sorvex
