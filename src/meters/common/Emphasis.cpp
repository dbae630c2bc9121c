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
    for (int power = std::clamp(sharpness, kMinSharpness, kMaxSharpness); power > 0; --power) {
        numerator *= std::min(level, ceiling);
        denominator *= ceiling;
    }
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

}  // namespace

EmphasisTable MakeSpectrumEmphasisTable(int emphasis, int sharpness) {
    const int ceiling = 240 - 5 * std::clamp(emphasis, 0, kMaxEmphasis);
    EmphasisTable table;
    for (int i = 0; i < std::ssize(table); ++i)
        table[i] = static_cast<std::uint8_t>(Contrast(i, ceiling, sharpness, 255));
    return table;
}

EmphasisTable MakeWaveEmphasisTable(int emphasis, int sharpness) {
    const int ceiling = kFullScaleLevel - 4 * std::clamp(emphasis, 0, kMaxEmphasis);
    EmphasisTable table;
    for (int i = 0; i < std::ssize(table); ++i) {
        const int swing = Contrast(std::abs(i - kFullScaleLevel), ceiling, sharpness, kFullScaleLevel);
        table[i] = static_cast<std::uint8_t>(std::min(kFullScaleLevel + (i > kFullScaleLevel ? swing : -swing), 255));
    }
    return table;
}

}  // namespace sorvex
