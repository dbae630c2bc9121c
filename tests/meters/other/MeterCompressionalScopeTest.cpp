/*
 * Checks which of sixteen colours the meter gives each column, by channel, density mode, wave
 * processing and emphasis. The fixture plants three samples in the left channel and numbers the
 * colours, so an expected result is simply three numbers. Its rig is three pixels wide, one column
 * for each sample.
 */
#include "meters/other/MeterCompressionalScope.h"

#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// Three columns, for the samples 0, 512 and 1023. Each arbitrary colour is its own number.
class CompressionalScope : public testing::Test {
protected:
    using Columns = std::array<Color, 3>;

    CompressionalScope() {
        settings.SetMinSize({1, 1});
        settings.SetChannel(ChannelMode::Left);
        settings.SetColorPattern(IntensityPattern::Arbitrary);
        // Numbering from 1 keeps 0, black, for pixels that are not painted.
        for (int i = 0; i < kArbitraryColorCount; ++i) settings.SetArbitraryColor(i, i + 1);
        auto& left = rig.sound.Block().waveform[kLeft];
        left[0] = 255;
        left[512] = 160;
        left[1023] = 0;
    }

    Columns Draw() {
        rig.Draw();
        // The columns are read at the top, middle and bottom row, so a column must be filled over
        // its height.
        return {rig.At({0, 0}), rig.At({1, 4}), rig.At({2, 9})};
    }

    MeterRig rig{L"CompressionalScope", {3, 10}};
    TCompressionalScopeMeterProperty& settings = rig.Settings<TCompressionalScopeMeterProperty>();
};

TEST_F(CompressionalScope, ColorsEachColumnByItsSample) {
    using enum DensityMode;
    constexpr WaveProcessing kPlain = WaveProcessing::Standard;
    // Standard runs from colour 1 for sample 255 to 16 for sample 0. Differential colours the
    // previous column minus the current one, centred on 128: 255 - 160 = 95 gives 223, colour 3.
    // The first column is compared with 255, so the left channel starts at no change, 9.
    const std::tuple<ChannelMode, DensityMode, WaveProcessing, int, Columns> cases[] = {
        {ChannelMode::Left, Standard, kPlain, 0, {1, 7, 16}},
        {ChannelMode::Higher, Standard, kPlain, 10, {1, 6, 16}},
        {ChannelMode::Left, Standard, kPlain, 32, {1, 1, 16}},
        {ChannelMode::Combined, Standard, kPlain, 0, {5, 8, 13}},
        {ChannelMode::Left, Standard, WaveProcessing::Differential, 0, {9, 3, 1}},
        {ChannelMode::Right, Standard, WaveProcessing::Differential, 0, {1, 9, 9}},
        {ChannelMode::Left, Absolute, kPlain, 0, {1, 13, 1}},
        {ChannelMode::Left, Absolute, WaveProcessing::Differential, 0, {16, 5, 1}},
    };
    for (const auto& [channel, mode, processing, emphasis, expected] : cases) {
        settings.SetChannel(channel);
        settings.SetProcessingMode(mode);
        settings.SetWaveProcessing(processing);
        settings.SetEmphasis(emphasis);
        EXPECT_EQ(Draw(), expected);
    }
    rig.Resize({1, 10});
    // A single column has no neighbour. The last case's settings still apply, so it shows no
    // change: 16 in Absolute mode.
    EXPECT_EQ(ColorAt(rig.Draw(), {0, 0}), 16u);
}

TEST_F(CompressionalScope, StoppedItIsBackgroundOrBlack) {
    settings.SetColor(ColorSlot::Background, kRed);
    rig.sound.Block().state = PlayState::Stopped;
    EXPECT_EQ(Draw(), (Columns{kRed, kRed, kRed}));
    rig.Click({NameText::OperatingMode, ValueText::ModeAbsolute});
    // Default-made columns are zero, which is black: Absolute mode ignores the red background.
    EXPECT_EQ(Draw(), Columns{});
}

}  // namespace
}  // namespace sorvex::test
