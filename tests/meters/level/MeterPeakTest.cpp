/*
 * Checks the segmented peak meter by drawing a level and reading one pixel from each of its
 * fourteen segments. The fixture strips the meter to a single bar in two plain colours, so a row
 * of segments can be written as a string of marks. From there the tests vary one thing at a time:
 * level, hold, channel mode, colours, size, labels and menu. Each Draw is one frame, so the order
 * and number of calls matter wherever a hold is involved.
 */
#include "meters/level/MeterPeak.h"

#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

constexpr Color kGreen = 0x00FF39;
constexpr Color kOrange = 0x0039FF;

// One bar without a scale, unlit segments black and lit ones green. Its segments are 18 pixels long, 20 apart.
class PeakMeter : public testing::Test {
protected:
    PeakMeter() {
        settings.SetChannel(ChannelMode::Left);
        settings.SetBoolValue(Option::ShowScale, false);
        settings.SetBoolValue(Option::ShowFrame, false);
        settings.SetColorPattern(SegmentColorPattern::Split);
        // A threshold of 1 dB lies above the top segment, so Split gives each lit one its first
        // colour.
        settings.SetLevelSegment2Color(1);
        // An adjustment of 0 makes unlit segments equal to the background, which is what Draw
        // relies on to tell them apart.
        settings.SetLightsOutColorAdjustment(0);
    }

    // The first segment starts at x = 4, after the margin, and y picks the bar when there are two.
    // It reads the picture of the last draw.
    Color Segment(int index, int y = 4) const { return rig.At({4 + 20 * index, y}); }

    // A "#" for each lit segment.
    std::string Draw(int left, int right = 0, int y = 4) {
        rig.sound.SetLevels(left, right);
        rig.Draw();
        std::string segments;
        for (int i = 0; i < 14; ++i) segments += Segment(i, y) == kBlack ? '.' : '#';
        return segments;
    }

    // Must be declared before settings, which refers to an object the rig owns.
    MeterRig rig{L"Peak", {290, 100}};
    TPeakMeterProperty& settings = rig.Settings<TPeakMeterProperty>();
};

TEST_F(PeakMeter, LightsSegmentsUpToThePeak) {
    // A segment lights when the level reaches its decibel value rounded up to a whole level. That
    // is 65 for -6 dB, so 64 stops one segment short.
    const std::pair<int, const char*> cases[] = {
        {0, ".............."},   {1, "#............."},  // -42.1 dB
        {64, "#######......."},                          // -6.02 dB, just short of the -6 segment
        {65, "########......"},                          // -5.89 dB
        {127, "#############."},                         // -0.07 dB
        {128, "##############"},                         // exactly the top segment's level
    };
    for (const auto& [level, expected] : cases) EXPECT_EQ(Draw(level), expected) << level;
}

TEST_F(PeakMeter, HoldsThePeakForItsTimeAndWaitsWhilePaused) {
    settings.SetPeakHoldTime(3);  // 99 ms: three frames of 40
    Draw(65);
    // The held peak stays as a single segment above the bar, which has already dropped to the new
    // level.
    EXPECT_EQ(Draw(1), "#......#......");
    rig.sound.Block().state = PlayState::Paused;
    // While paused the picture is frozen: the 128 is not shown and the hold does not run down,
    // however many frames pass.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Draw(128), "#......#......");
    rig.sound.Block().state = PlayState::Playing;
    EXPECT_EQ(Draw(0), ".......#......");
    EXPECT_EQ(Draw(0), ".......#......");
    // The hold covers three frames after the peak: the one before the pause and two after it. This
    // is the first frame past it.
    EXPECT_EQ(Draw(0), "..............");

    // This switches the hold off even though a hold time is still set, so the segment goes out
    // with the level.
    settings.SetInvalidateHold(8);
    Draw(65);
    EXPECT_EQ(Draw(0), "..............");
}

TEST_F(PeakMeter, ChannelModeChoosesTheLevelOfEachBar) {
    const std::string left = "#.............";
    const std::string right = "########......";
    const struct {
        ChannelMode mode;
        int y;
        std::string expected;
    } cases[] = {
        {ChannelMode::Left, 4, left},       {ChannelMode::Right, 4, right},      {ChannelMode::Higher, 4, right},
        {ChannelMode::Difference, 4, left}, {ChannelMode{200}, 4, left},         {ChannelMode::Mixed, 4, left},
        {ChannelMode::Mixed, 20, right},    {ChannelMode::Independent, 4, left}, {ChannelMode::Independent, 16, right},
    };
    for (const auto& [mode, y, expected] : cases) {
        settings.SetChannel(mode);
        EXPECT_EQ(Draw(1, 65, y), expected) << static_cast<int>(mode) << " at " << y;
    }
}

TEST_F(PeakMeter, ColorsSegmentsByItsPattern) {
    const struct {
        SegmentColorPattern pattern;
        Color first, middle, last;
    } cases[] = {
        {SegmentColorPattern::Split, kGreen, kOrange, kOrange},
        {SegmentColorPattern::Gradation, kGreen, kYellow, kOrange},
        {SegmentColorPattern::Rainbow, 0xFF00BF, 0x33FF00, kRed},  // hues 190, 88 and 0
        {SegmentColorPattern{9}, kGreen, kOrange, kOrange},
    };
    settings.SetLevelSegment2Color(-6);
    for (const auto& [pattern, first, middle, last] : cases) {
        settings.SetColorPattern(pattern);
        // Full scale lights every segment, so that the colours read are those of lit ones.
        Draw(128);
        EXPECT_EQ((std::array{Segment(0), Segment(7), Segment(13)}), (std::array{first, middle, last}));
    }
}

TEST_F(PeakMeter, SnapsToItsNaturalSize) {
    const struct {
        ChannelMode mode;
        bool scale;
        Appearance appearance;
        Size requested, natural;
    } cases[] = {
        {ChannelMode::Left, false, Appearance::Horizontal, {290, 100}, {286, 12}},
        {ChannelMode::Left, false, Appearance::Horizontal, {100, 1}, {91, 12}},  // gaps of 1
        {ChannelMode::Left, false, Appearance::Horizontal, {1, 1}, {36, 12}},    // no gaps
        {ChannelMode::Left, true, Appearance::Horizontal, {300, 1}, {295, 23}},
        {ChannelMode::Left, true, Appearance::Horizontal, {200, 1}, {183, 12}},  // the labels do not fit
        {ChannelMode::Mixed, true, Appearance::Horizontal, {300, 1}, {295, 33}},
        {ChannelMode::Mixed, true, Appearance::Vertical, {1, 300}, {42, 296}},
    };
    for (const auto& [mode, scale, appearance, requested, natural] : cases) {
        settings.SetChannel(mode);
        settings.SetBoolValue(Option::ShowScale, scale);
        settings.SetAppearance(appearance);
        EXPECT_EQ(rig.Meter().AdjustSize(requested), natural);
    }
}

TEST_F(PeakMeter, VerticalBarGrowsUpwardAndDragsOnlyAlongItself) {
    settings.SetAppearance(Appearance::Vertical);
    rig.Resize({100, 290});
    rig.sound.SetLevels(1, 0);
    // The bar is 286 high, so its first segment ends at the bottom margin, 282, and starts 18
    // pixels above.
    EXPECT_EQ(BoundsOf(rig.Draw(), kGreen), (Rect{4, 264, 8, 282}));

    TMeterDisplayPosition& position = rig.Meter().GetDisplayPosition(0);
    position.MoveEdge(Edge::Right, 200);
    position.MoveEdge(Edge::Top, 20);
    // The right edge is fixed by the bar's thickness. The top was asked for 20, which leaves 266
    // pixels; the largest fitting bar is 8 + 14 * 16 + 13 * 2 = 258, so the top lands on 28 while
    // the bottom stays.
    EXPECT_EQ(rig.Bounds(), (Rect{0, 28, 12, 286}));
}

TEST_F(PeakMeter, LabelsAreWholeDecibelsWithoutRepeats) {
    EXPECT_EQ(settings.GetGuideLabels(),
              (GuideLabels{L"-~", L"40", L"30", L"20", L"15", L"10", L"8", L"6", L"4", L"3", L"2", L"1", L"", L"0"}));
    settings.SetSegment(9, -3.2L);
    settings.SetSegment(1, -1e30L);
    // -3.2 is not a whole decibel, so its label is blank rather than rounded.
    EXPECT_EQ(settings.GetGuideLabels()[9], L"");
    // The value saturates at the lowest 32-bit integer, and the label drops the sign without
    // overflowing.
    EXPECT_EQ(settings.GetGuideLabels()[1], L"2147483648");
}

TEST_F(PeakMeter, MenuChoicesAreStoredAtOnce) {
    rig.Click({NameText::ColorPattern, ValueText::Rainbow});
    rig.Click({NameText::Style, ValueText::StyleVertical});
    rig.Click({NameText::LabelColorPattern, ValueText::LabelSameAsSegment});
    rig.Click({NameText::LabelPosition, ValueText::LabelTopOrLeft});
    rig.Click({NameText::ChangeBG2PBG});
    rig.Click({NameText::Channel, ValueText::ChannelHigher});
    // Opacity can be chosen only once the meter is translucent, so the order of the next two
    // clicks matters.
    EXPECT_FALSE(FindItem(rig.Meter().BuildContextMenu(), {NameText::Transparency, NameText::Opacity}).enabled);
    rig.Click({NameText::Transparency, ValueText::Translucent});
    rig.Click({NameText::Transparency, NameText::Opacity, L"30%"});

    const std::pair<const wchar_t*, int> stored[] = {
        {L"ColorPattern", 2}, {L"Appearance", 1}, {L"GuideLabelColorPattern", 1}, {L"GuideLabelPosition", 1},
        {L"ChangeBG2PBG", 1}, {L"Channel", 4},    {L"Transparency", 1},           {L"ConstantAlpha", 77},
    };
    // Nothing here calls SaveChanges; the values are in the registry because each click stores its
    // choice. 30% of 255 is 76.5, rounded to 77.
    for (const auto& [name, value] : stored) EXPECT_EQ(MeterKey(L"Peak").ReadInteger(name), value) << name;
    EXPECT_TRUE(FindItem(rig.Meter().BuildContextMenu(), {NameText::Channel, ValueText::ChannelHigher}).checked);
}

}  // namespace
}  // namespace sorvex::test
