/*
 * Builds 256-entry lookup tables that take a level byte straight to its contrast-adjusted byte.
 * The public makers only limit emphasis and settle the sharpness; the two builders behind them
 * turn emphasis into a ceiling, and Contrast applies the power curve below it.
 */
#include "meters/common/Emphasis.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/LevelScale.h"

namespace sorvex {
namespace {

// Maps 0..ceiling onto 0..fullScale. Whole numbers keep the halves exact.
int Contrast(int level, int ceiling, int sharpness, int fullScale) {
    std::int64_t numerator = fullScale;
    std::int64_t denominator = 1;
    // One factor of level / ceiling for each power. The largest numerator, 255 * 240^5, is about 2
    // * 10^14, hence the 64 bits.
    for (int power = std::clamp(sharpness, kMinSharpness, kMaxSharpness); power > 0; --power) {
        numerator *= std::min(level, ceiling);
        denominator *= ceiling;
    }
    // Rounds halves up: level 95 under a ceiling of 190 gives 127.5, which becomes 128.
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

EmphasisTable SpectrumTable(int emphasis, int sharpness) {
    // From an emphasis of 48 the difference is zero or less; the floor of 1 keeps the division
    // valid.
    const int ceiling = std::max(240 - 5 * emphasis, 1);
    EmphasisTable table;
    for (int i = 0; i < std::ssize(table); ++i)
        table[i] = static_cast<std::uint8_t>(Contrast(i, ceiling, sharpness, 255));
    return table;
}

EmphasisTable WaveTable(int emphasis, int sharpness) {
    const int ceiling = std::max(kFullScaleLevel - 4 * emphasis, 1);
    EmphasisTable table;
    for (int i = 0; i < std::ssize(table); ++i) {
        const int swing = Contrast(std::abs(i - kFullScaleLevel), ceiling, sharpness, kFullScaleLevel);
        // At full swing the upper half would reach 256, which a byte would wrap to 0.
        table[i] = static_cast<std::uint8_t>(std::min(kFullScaleLevel + (i > kFullScaleLevel ? swing : -swing), 255));
    }
    return table;
}

}  // namespace

EmphasisTable MakeSpectrumEmphasisTable(int emphasis, int sharpness) {
    return SpectrumTable(std::clamp(emphasis, 0, kMaxEmphasis), sharpness);
}

EmphasisTable MakeWaveEmphasisTable(int emphasis, int sharpness) {
    return WaveTable(std::clamp(emphasis, 0, kMaxEmphasis), sharpness);
}

EmphasisTable MakeSpectrumGainTable(std::uint8_t emphasis) {
    return SpectrumTable(LowSevenBits(emphasis), kMinSharpness);
}

EmphasisTable MakeWaveGainTable(std::uint8_t emphasis) {
    return WaveTable(LowSevenBits(emphasis), kMinSharpness);
}

}  // namespace sorvex
