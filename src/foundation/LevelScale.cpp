/*
 * Converts between sample levels and decibels, by logarithm one way and by a search in a table
 * built on first use the other way.
 */
#include "foundation/LevelScale.h"

#include <cmath>

namespace sorvex {

const std::array<Extended, kFullScaleLevel + 1>& DecibelTable() {
    static const auto table = [] {
        std::array<Extended, kFullScaleLevel + 1> entries{-999.9L};
        for (int level = 1; level <= kFullScaleLevel; ++level) {
            entries[level] = Extended(SafeRound(LevelToDecibel(level) * 1000)) / 1000;
        }
        return entries;
    }();
    return table;
}

Extended LevelToDecibel(Extended level) {
    // 20 * log10(128), which puts level 128 at 0 dB.
    constexpr Extended kFullScaleDB = 42.14419939295737L;
    return level > 0 ? 20 * std::log10(level) - kFullScaleDB : kSilenceDB;
}

int DecibelToLevel(Extended db) {
    const auto& table = DecibelTable();
    // Starts at entry 1, so the result is never 0. For -6 dB, level 64 (-6.021) falls short and 65
    // is returned.
    return static_cast<int>(std::lower_bound(table.begin() + 1, table.end(), db) - table.begin());
}

}  // namespace sorvex
