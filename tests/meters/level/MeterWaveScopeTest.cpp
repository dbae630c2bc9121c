/*
 * Checks the wave scope in its three operating modes, along with its fading, its scale and its
 * menu. Flat waves make the results easy to predict: a constant byte is a horizontal line in the
 * row of the same number. A snapshot shows the current block across the whole plot, while trace
 * and roll add a strip for each frame, so their results depend on how many frames came before. Red
 * stands for the left channel, and green for the right where both share a plot.
 */
#include "meters/level/MeterWaveScope.h"

#include "foundation/FrameRateInfo.h"
#include "meters/level/WaveScopeScale.h"
#include "support/PlotFixture.h"

namespace sorvex::test {
namespace {

constexpr Color kGreen = 0x00FF00;

// Byte i lies in row i. A sweep moves 8 pixels in a frame.
class WaveScope : public PlotFixture<TWaveScopeMeterProperty, 240, 256> {
protected:
    WaveScope() {
        settings.SetColor(ColorSlot::LuminescentLine, kRed);
        // 80 of the 240 steps of the hue circle turn red into green, the colour of the right
        // channel in mixed mode.
        settings.SetShiftHue(80);
        settings.SetSweepTime(10);
        // Zero turns fading off, so older strips keep their full colour until they are
        // overwritten.
        settings.SetFadeoutTime(0);
    }

    // Fills both channels with constant bytes and draws. Several frames repeat the same block.
    const Bitmap& Draw(std::uint8_t left, std::uint8_t right = 0, int frames = 1) {
        block.waveform[kLeft].fill(left);
        block.waveform[kRight].fill(right);
        return rig.Draw(frames);
    }
};

TEST_F(WaveScope, SnapshotShowsTheChannelModesWave) {
    const std::pair<ChannelMode, std::vector<int>> cases[] = {
        {ChannelMode::Left, {200}},  {ChannelMode::Right, {50}},       {ChannelMode::Combined, {125}},
        {ChannelMode::Mixed, {200}}, {ChannelMode::Difference, {200}}, {ChannelMode::Independent, {200, 256 + 50}},
    };
    // Combined shows the mean, (200 + 50) / 2 = 125. Independent puts the right channel in a
    // second plot of 256 rows below the first, in the same red, so its 50 lies in row 306.
    for (const auto& [mode, rows] : cases) {
        settings.SetChannel(mode);
        Draw(200, 50);
        EXPECT_EQ(RowsOf(kRed, 100), rows) << static_cast<int>(mode);
        EXPECT_EQ(rig.At({100, 50}) == kGreen, mode == ChannelMode::Mixed);
    }
}

TEST_F(WaveScope, DifferentialShowsTheChangeBetweenSamples) {
    rig.Click({NameText::WaveProcessing, ValueText::WaveDifferential});
    block.waveform[kLeft].fill(30);
    // The wave rises once, from 30 to 70, halfway through. No change is drawn at 128, so the flat
    // parts lie there and the step reaches 128 + 40 = 168.
    std::fill_n(block.waveform[kLeft].begin() + 512, 512, 70);
    EXPECT_EQ(BoundsOf(rig.Draw(), kRed), (Rect{0, 128, 239, 169}));  // the last point is left out
}

TEST_F(WaveScope, TraceSweepsAndOverwritesFromTheLeft) {
    rig.Click({NameText::OperatingMode, ValueText::Trace});
    EXPECT_EQ(BoundsOf(Draw(200, 0, 2), kRed), (Rect{0, 200, 16, 201}));
    // 30 frames of 8 pixels fill the 240 columns exactly. The next frame starts again at the left
    // and replaces columns 0 to 7, while column 12 keeps the old line.
    Draw(200, 0, 28);
    Draw(50);
    EXPECT_EQ(RowsOf(kRed, 4), std::vector{50});
    EXPECT_EQ(RowsOf(kRed, 12), std::vector{200});
}

TEST_F(WaveScope, TracesFadeWithAgeAndMixWhereTheyCross) {
    settings.SetProcessingMode(WaveScopeMode::Trace);
    settings.SetFadeoutTime(100);
    // Column 4 belongs to the first strip, so the loop watches that strip age. It loses 100 a
    // frame and stays at 0 instead of going below.
    for (const int red : {255, 155, 55, 0, 0}) EXPECT_EQ(ColorAt(Draw(200), {4, 200}), MakeColor(red, 0, 0));

    settings.SetFadeoutTime(0);
    settings.SetChannel(ChannelMode::Mixed);
    // With both channels at 200 the lines share a row, and red and green are averaged to 127 and
    // 128. The later frames separate them, so column 20 has each colour in its own row, while the
    // older strip keeps its mixture.
    Draw(200, 200);
    Draw(200, 50, 5);
    EXPECT_EQ(rig.At({4, 200}), MakeColor(127, 128, 0));
    EXPECT_EQ(rig.At({20, 200}), kRed);
    EXPECT_EQ(rig.At({20, 50}), kGreen);
}

TEST_F(WaveScope, RollComesInAtTheRightAndSparesTheScale) {
    settings.SetProcessingMode(WaveScopeMode::Roll);
    // Three strips of 8 pixels end at column 239, as the last point is left out: 239 - 24 = 215.
    EXPECT_EQ(BoundsOf(Draw(200, 0, 3), kRed), (Rect{215, 200, 239, 201}));

    // At two frames a second one frame spans more than the plot.
    for (int i = 0; i < 30; ++i) TFrameRateInfo::CountFrame(500);
    settings.SetBoolValue(Option::ShowScale, true);
    settings.SetSweepTime(0);
    // The oversized strip is cut at the left edge of the plot, column 21, and the labels end there
    // too. Without that cut the wave would run over them.
    EXPECT_EQ(BoundsOf(Draw(200, 0, 3), kRed).left, 21);
    EXPECT_EQ(BoundsOf(Draw(200), 0xC0C0C0).right, 21);
}

TEST_F(WaveScope, ScaleMirrorsItsLabelsAndDropsCrowdedTimeLines) {
    // With 30 pixels to each side, -3 dB lies 9 below the top; -8 dB, at 18, is the first to clear its label.
    const PlotScale scale = CalcWaveScopeScale({0, 0, 100, 62}, BitmapFont::Small(), true);
    EXPECT_EQ(scale.plot, (Rect{21, 1, 100, 61}));
    EXPECT_EQ(LabelTexts(scale), (Strings{L"-~", L"0", L"0", L"-3", L"-3", L"-8", L"-8"}));
    // 39 pixels to each side: labels 6 high fit at 0, -2, -5 and -9 dB, labels 7 high at 0, -3 and -7.
    EXPECT_EQ(LabelTexts(CalcWaveScopeScale({0, 0, 100, 80}, BitmapFont::Small(), true)),
              (Strings{L"-~", L"0", L"0", L"-2", L"-2", L"-5", L"-5", L"-9", L"-9"}));
    const PlotScale large = CalcWaveScopeScale({0, 0, 100, 80}, BitmapFont::Large(), true);
    EXPECT_EQ(large.plot, (Rect{26, 1, 100, 79}));
    EXPECT_EQ(LabelTexts(large), (Strings{L"-~", L"0", L"0", L"-3", L"-3", L"-7", L"-7"}));

    const auto timeLines = [](int width) {
        // A vertical line starts and ends at the same x, which tells time lines from level lines.
        // They are dropped all together: one pixel less in width takes the count from 18 to none.
        return std::ranges::count_if(CalcWaveScopeScale({0, 0, width, 62}, BitmapFont::Small(), false).grid,
                                     [](const Line& line) { return line.from.x == line.to.x; });
    };
    EXPECT_EQ(timeLines(34), 0);
    EXPECT_EQ(timeLines(35), 18);
}

// Each click stores at once; a step item is refused at the end it steps toward.
TEST_F(WaveScope, MenuChoicesAreStored) {
    rig.Click({NameText::OperatingMode, ValueText::Roll});
    rig.Click({NameText::Sharpness, ValueText::Strongest});
    EXPECT_ANY_THROW(rig.Click({NameText::Sharpness, ValueText::StepStronger}));
    // One step down stores 4, so the strongest is 5.
    rig.Click({NameText::Sharpness, ValueText::StepWeaker});
    rig.Click({NameText::Emphasis, ValueText::StepStronger});
    rig.Click({NameText::FontSize, ValueText::FontLarge});
    for (const NameText option : {NameText::ChangeBG2PBG, NameText::ShowScale, NameText::ShowGrid, NameText::ShowFrame})
        rig.Click({option});
    rig.Click({NameText::Channel, ValueText::ChannelMixed});
    EXPECT_ANY_THROW(rig.Click({NameText::Channel, ValueText::ChannelHigher}));
    ExpectStored({{L"ProcessingMode", 2},
                  {L"Sharpness", 4},
                  {L"Emphasis", 1},
                  {L"InplantFontType", 1},
                  {L"ChangeBG2PBG", 1},
                  {L"ShowScale", 1},
                  {L"ShowGrid", 1},
                  {L"ShowFrame", 1},
                  {L"Channel", 2}});
}

}  // namespace
}  // namespace sorvex::test
