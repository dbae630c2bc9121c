#pragma once

#include <array>

namespace sorvex {

// Which strokes are lit: upper right, lower right, top, middle, bottom, upper left, lower left.
using SevenSegmentPattern = std::array<bool, 7>;

// Row 0 is the minus sign, rows 1 to 10 are the digits 0 to 9.
using SevenSegmentTable = std::array<SevenSegmentPattern, 11>;

inline constexpr SevenSegmentTable SevenSegmentPatterns{{
    {0, 0, 0, 1, 0, 0, 0},
    {1, 1, 1, 0, 1, 1, 1},
    {1, 1, 0, 0, 0, 0, 0},
    {1, 0, 1, 1, 1, 0, 1},
    {1, 1, 1, 1, 1, 0, 0},
    {1, 1, 0, 1, 0, 1, 0},
    {0, 1, 1, 1, 1, 1, 0},
    {0, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 0},
}};

// The 6 has no top stroke and the 9 no bottom stroke.
inline constexpr SevenSegmentTable SevenSegmentPatternsAlt = [] {
    SevenSegmentTable table = SevenSegmentPatterns;
    table[1 + 6][2] = false;
    table[1 + 9][4] = false;
    return table;
}();

}  // namespace sorvex
