/*
 * Checks the bar from its level to its pixels, and separately its readings, its text patterns and
 * its stored range. Draw feeds one level to both channels and turns the picture's diagonal into a
 * string that the tests compare. BarGauge and ExpandBarPattern are also called directly, where
 * numbers and texts can be checked without drawing.
 */
#include "meters/other/bar/MeterFlexibleBar.h"

#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// One red bar on black, 16 pixels long either way: a pixel for every 8 levels.
class FlexibleBar : public testing::Test {
protected:
    FlexibleBar() {
        settings.SetChannel(ChannelMode::Left);
        settings.SetColor(ColorSlot::GradBegin, kRed);
        settings.SetGradationDir(GradientDirection::None);
        // Keeps unlit pixels pure black, which Draw relies on to tell them from lit ones.
        settings.SetLightsOutColorAdjustment(0);
        // Without a hold time no peak mark adds lit pixels to the string.
        settings.SetPeakHoldTime(0);
    }

    // A "#" for each lit pixel on the diagonal.
    std::string Draw(int level) {
        rig.sound.SetLevels(level, level);
        rig.Draw();
        std::string pixels;
        // The diagonal serves horizontal and vertical bars alike. Since y grows downward, a bar
        // rising from the bottom lights the end of the string.
        for (int i = 0; i < 16; ++i) pixels += rig.At({i, i}) == kBlack ? '.' : '#';
        return pixels;
    }

    // Declared before settings, which is bound to an object inside it.
    MeterRig rig{L"FlexibleBar", {16, 16}};
    TFlexibleBarMeterProperty& settings = rig.Settings<TFlexibleBarMeterProperty>();
};

TEST_F(FlexibleBar, GrowsInItsStyleAndDirection) {
    using enum BarDirection;
    using enum BarDrawStyle;
    // Level 64 is half of 128, so a filled bar lights 8 of 16 pixels, while lit blocks may reach
    // past the middle. An unknown style and direction draw like Filled and LeftToRight.
    const std::tuple<BarDrawStyle, BarDirection, int, const char*> cases[] = {
        {Filled, LeftToRight, 4, "########........"},
        {Filled, BottomToTop, 0, "........########"},
        {BlocksByCount, RightToLeft, 4, ".....###.###.###"},
        {BlocksByCount, TopToBottom, 4, "####.####.####.."},
        {BlocksBySize, LeftToRight, 2, "##.##.##.##....."},
        {BlocksBySize, LeftToRight, 128, "#.#.#.#.#......."},
        {BarDrawStyle{3}, BarDirection{4}, 4, "########........"},
    };
    for (const auto& [style, direction, number, expected] : cases) {
        settings.SetDrawStyle(style);
        settings.SetDrawDirection(direction);
        settings.SetDrawBlockCount(number);
        EXPECT_EQ(Draw(64), expected);
        EXPECT_EQ(Draw(0), "................");
    }
}

TEST_F(FlexibleBar, TheMarkStaysForItsTimeAndThenFalls) {
    settings.SetPeakHoldTime(3);  // 99 ms: three frames of 40
    // Level 56 puts the mark's end at pixel 7. At level 8 it stays on pixels 5 and 6 for two
    // frames, then falls two pixels a frame until it meets the bar.
    Draw(56);
    for (const char* expected :
         {"#....##.........", "#....##.........", "#..##...........", "###.............", "#..............."})
        EXPECT_EQ(Draw(8), expected);
}

TEST_F(FlexibleBar, TheSecondBarCanBeMirrored) {
    constexpr Color kBlue = 0xFF0000;
    settings.SetChannel(ChannelMode::Independent);
    settings.SetColor(ColorSlot::GradEnd, kBlue);
    settings.SetColorPassage(kNoColor);
    settings.SetGradationDir(GradientDirection::Horizontal);
    settings.SetGradationStep(2);
    settings.SetBoolValue(Option::ReverseDrawDir, true);
    Draw(32);
    // Level 32 lights 32 / 8 = 4 pixels. The second bar lies below the first, in rows 16 to 31,
    // and grows from the right.
    EXPECT_EQ(BoundsOf(rig.Draw(), kRed), (Rect{0, 0, 4, 16}));
    EXPECT_EQ(BoundsOf(rig.Draw(), kBlue), (Rect{12, 16, 16, 32}));
    rig.Click({NameText::ReverseGradDir});
    // The second bar's gradient is mirrored along with its direction, so both bars now show 4 x 16
    // red pixels.
    EXPECT_EQ(CountPixels(rig.Draw(), kRed), 2 * 4 * 16);
}

TEST_F(FlexibleBar, EachOfManyBlocksHasItsOwnColor) {
    settings.SetGradationDir(GradientDirection::Horizontal);
    settings.SetDrawStyle(BarDrawStyle::BlocksBySize);
    settings.SetDrawBlockCount(1);
    settings.SetDrawBlockInterval(0);
    // One-pixel blocks without gaps make 600 of them, of which the first, the middle and the last
    // are read.
    rig.Resize({600, 16});
    Draw(128);
    EXPECT_EQ((std::array{rig.At({0, 0}), rig.At({300, 0}), rig.At({599, 0})}),
              (std::array<Color, 3>{kRed, kYellow, 0x0039FF}));
}

TEST_F(FlexibleBar, UnknownChoicesAndStepCountsAreLimited) {
    settings.SetColor(ColorSlot::GradEnd, kYellow);
    settings.SetColorPassage(kNoColor);
    settings.SetGradationDir(GradientDirection{3});  // as horizontal
    rig.Resize({256, 16});
    rig.sound.SetLevels(128, 128);
    // A band for each pixel at most.
    const std::tuple<int, Color, Color> cases[] = {{0, kRed, kRed}, {2, kYellow, kYellow}, {1000, 0x0080FF, kYellow}};
    for (const auto& [steps, middle, right] : cases) {
        settings.SetGradationStep(static_cast<std::uint16_t>(steps));
        rig.Draw();
        EXPECT_EQ(rig.At({0, 8}), kRed) << steps;
        EXPECT_EQ(rig.At({128, 8}), middle) << steps;
        EXPECT_EQ(rig.At({255, 8}), right) << steps;
    }

    settings.SetAlignment(TextAlignment{3});
    settings.SetAlignmentVert(VerticalAlignment{3});
    EXPECT_EQ(settings.GetAlignmentFlag() | settings.GetAlignmentVertFlag(), UINT{DT_CENTER | DT_VCENTER});
}

TEST_F(FlexibleBar, ReadsItsSourceByChannelMode) {
    rig.sound.SetLevels(32, 96);
    rig.sound.Block().frequency[kLeft][1023] = 51;
    rig.sound.Block().frequency[kRight][1023] = 204;
    settings.SetFrequency(48000);
    const TLevels& levels = rig.sound.NextFrame();
    // Peaks 32 and 96 are 0.25 and 0.75 of 128, and their decibels are logarithmic. Source 3 is
    // read as Peak. Frequency 48000 reads index 1023: 51 and 204 are 0.2 and 0.8 of 255, combined
    // to the whole number 127, with decibels linear in the fraction.
    const std::tuple<BarSource, ChannelMode, double, double> cases[] = {
        {BarSource::Peak, ChannelMode::Higher, 0.75, -2.50},
        {BarSource::Peak, ChannelMode::Difference, 0.5, -6.02},
        {BarSource{3}, ChannelMode::Lower, 0.25, -12.04},
        {BarSource::Frequency, ChannelMode::Combined, 127 / 255.0, -40.8},
        {BarSource::Frequency, ChannelMode::Difference, 0.6, -32.51},
        {BarSource::Frequency, ChannelMode::Independent, 0.8, -16.26},
    };
    for (const auto& [source, mode, fraction, db] : cases) {
        settings.SetSource(source);
        settings.SetChannel(mode);
        // The 1 selects the second bar, which matters only for Independent, where it reads the
        // right channel.
        const BarReading reading = BarGauge(settings, 1).Read(levels);
        EXPECT_NEAR(reading.fraction, fraction, 1e-6);
        EXPECT_NEAR(reading.db, db, 0.01);
    }
}

TEST_F(FlexibleBar, ExpandsOnlyItsOwnCodes) {
    // Readings are rounded to one decimal, a level below the given bottom becomes dashes, and
    // unknown codes and a lone percent sign vanish.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%D dB (%P%%)", L"-12.3 dB (45.7%)"}, {L"%b/%r", L"---/100.0"}, {L"a%s%nb%", L"ab"}};
    for (const auto& [pattern, expected] : cases) {
        // Starts with a text, so the test shows that it is replaced, not extended.
        std::wstring text = L"old";
        ExpandBarPattern(text, pattern, {-12.34L, 0.4567L}, {-40.01L, 1}, -40);
        EXPECT_EQ(text, expected);
    }
}

TEST_F(FlexibleBar, RangeStaysInOrderAndOldIntegersAreConverted) {
    settings.SetBarRangeEnd(-90);
    // Moving the end below the beginning pulls the beginning along.
    EXPECT_EQ(settings.GetBarRangeBegin(), -90);

    TRegistryEx key = MeterKey(L"FlexibleBar");
    key.WriteInteger(L"BarRange Begin", -10);
    key.WriteFloat(L"BarRange End", -20);
    settings.Reload();
    // The beginning is limited to the end in the settings, while the key keeps -10, now stored as
    // a float.
    EXPECT_EQ(settings.GetBarRangeBegin(), -20);
    EXPECT_EQ(key.ReadFloatDef(L"BarRange Begin", 0), -10);

    key.WriteInteger(L"BarRange Begin", -80);
    settings.Reload();
    // An old integer of -80 is removed, not converted.
    EXPECT_FALSE(key.ValueExists(L"BarRange Begin"));
}

}  // namespace
}  // namespace sorvex::test
