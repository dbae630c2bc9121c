#pragma once

// A compiled pattern: the states of a nondeterministic automaton. The state after the last one accepts.

#include <string_view>
#include <utility>
#include <vector>

#include "platform/Characters.h"

namespace sorvex {

struct CharacterSet {
    std::vector<std::pair<char32_t, char32_t>> ranges;  // with both ends
    bool negated = false;

    bool Holds(char32_t key) const;
};

struct PatternState {
    enum class Kind { Take, Fork, Jump, AtStart, AtEnd };

    Kind kind;
    int distance = 0;  // to where a jump leads, and a fork besides the next state
    CharacterSet takes;
};

using PatternProgram = std::vector<PatternState>;

// Throws an Error if the pattern is malformed.
PatternProgram CompilePattern(std::wstring_view pattern, Comparing comparing);

}  // namespace sorvex
