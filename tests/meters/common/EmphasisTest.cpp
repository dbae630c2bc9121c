/*
 * Checks the 256-entry tables that stretch spectrum and wave bytes, where emphasis lowers the
 * input that reaches full scale and sharpness is an exponent on the result.
 */
#include "meters/common/Emphasis.h"

#include "support/Support.h"

namespace sorvex::test {
namespace {

struct Case {
    int emphasis, sharpness, byte, expected;
};

TEST(Emphasis, ShapesSpectra) {
    // Full scale is reached at 240 - 5 * emphasis, with emphasis held to 10 and sharpness to 1
    // through 5: 48 gives 95 * 256 / 190 = 128, and 200 gives 256 / 2^5 = 8.
    const Case cases[] = {
        {0, 1, 0, 0},    {0, 1, 120, 128}, {0, 1, 240, 255}, {10, 1, 189, 254}, {10, 1, 190, 255},
        {0, 2, 120, 64}, {0, 0, 120, 128}, {48, 1, 95, 128}, {0, 200, 120, 8},
    };
    for (const auto [emphasis, sharpness, byte, expected] : cases)
        EXPECT_EQ(MakeSpectrumEmphasisTable(emphasis, sharpness)[byte], expected) << emphasis << ", " << sharpness;
}

TEST(Emphasis, ShapesWavesAboutTheZeroLine) {
    for (int i = 0; i < 256; ++i) EXPECT_EQ(MakeWaveEmphasisTable(0)[i], i);
    // Distances from 128 are scaled, with full scale at 128 - 4 * emphasis: 44 * 128 / 88 = 64, so
    // 172 becomes 192.
    const Case cases[] = {{10, 1, 40, 0}, {10, 1, 216, 255}, {32, 1, 172, 192}, {0, 2, 192, 160}, {0, 200, 64, 124}};
    for (const auto [emphasis, sharpness, byte, expected] : cases)
        EXPECT_EQ(MakeWaveEmphasisTable(emphasis, sharpness)[byte], expected) << emphasis << ", " << sharpness;
}

}  // namespace
}  // namespace sorvex::test
