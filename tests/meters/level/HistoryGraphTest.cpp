/*
 * Checks the two scrolling graphs by drawing frames and reading pixels back from the picture. By
 * default the newest column stands at x = 0, and older ones move right as frames are drawn. The
 * plot sizes are chosen so that a decibel is a whole number of pixels, which lets the expected
 * rows be worked out by hand. Settings reached by menu clicks and drags are compared with what was
 * stored.
 */
#include "meters/level/MeterFrequencyGraph.h"
#include "meters/level/MeterPeakVUGraph.h"
#include "support/PlotFixture.h"

namespace sorvex::test {
namespace {

constexpr Color kPeak = 0xFF6941;
constexpr Color kVU = 0x00FF39;
constexpr Color kGrid = 0x505050;
constexpr Color kPickup = 0x00FF00;

// 5 pixels to a decibel.
using PeakVUGraph = PlotFixture<TPeakVUGraphMeterProperty, 100, 200>;
// 2 pixels to a decibel.
using FrequencyGraph = PlotFixture<TFrequencyGraphMeterProperty, 100, 160>;

TEST_F(PeakVUGraph, DrawsTheChannelModesLevels) {
    rig.sound.SetLevels(64, 16);  // -6 and -18 dB
    const struct {
        ChannelMode mode;
        std::vector<int> peak, vu;  // VU lies over the peak
    } cases[] = {
        {ChannelMode::Left, {}, {30}},
        {ChannelMode::Combined, {30}, {60}},
        {ChannelMode::Mixed, {}, {30}},
        {ChannelMode::Higher, {}, {}},
    };
    // Neither this sensitivity nor the limit of 0 below is a valid choice. The graph still draws,
    // on its 40 dB scale.
    settings.SetVUSensitivity(VUSensitivity{9});
    settings.SetIndicationLowerLimit(0);
    for (const auto& [mode, peak, vu] : cases) {
        settings.SetChannel(mode);
        rig.Draw(12);
        EXPECT_EQ(RowsOf(kPeak, 0), peak) << static_cast<int>(mode);
        EXPECT_EQ(RowsOf(kVU, 0), vu) << static_cast<int>(mode);
        // Mixed lays both channels over one another, so the right one shows at 18 * 5 = 90.
        EXPECT_EQ(rig.At({0, 90}) != kBlack, mode == ChannelMode::Mixed);
    }
}

TEST_F(PeakVUGraph, StepsEveryFewFramesEvenWhenStopped) {
    settings.SetUpdateInterval(3);
    settings.SetScrollDirection(ScrollDirection::RightToLeft);
    block.state = PlayState::Stopped;
    // Steps fall on frames 1, 4 and 7: six frames make two columns and the seventh adds the third.
    // Stopped playback draws them at the foot.
    EXPECT_EQ(BoundsOf(rig.Draw(6), kVU), (Rect{98, 199, 100, 200}));
    EXPECT_EQ(BoundsOf(rig.Draw(), kVU), (Rect{97, 199, 100, 200}));
}

TEST_F(PeakVUGraph, GridGoesOnAsItScrolls) {
    settings.SetBoolValue(Option::ShowGrid, true);
    // With no levels shown, only the grid is left to count.
    settings.SetDisplayLevels({});
    rig.Draw(45);
    // A line every 2 dB, and the foot.
    for (int x = 0; x < 100; ++x) EXPECT_EQ(RowsOf(kGrid, x).size(), x % 20 == 5 ? 200u : 21u) << x;
}

TEST_F(PeakVUGraph, ScaleThinsItsLabels) {
    const PlotScale scale = CalcHistoryScale({0, 0, 100, 132}, -40, BitmapFont::Large(), true);
    // 130 rows carry 40 dB, so labels every 4 dB stand 13 rows apart. The foot at -40 has no
    // label.
    EXPECT_EQ(scale.plot, (Rect{26, 1, 100, 131}));
    EXPECT_EQ(LabelTexts(scale), (Strings{L"0", L"-4", L"-8", L"-12", L"-16", L"-20", L"-24", L"-28", L"-32", L"-36"}));
    EXPECT_EQ(LabelTexts(CalcHistoryScale({0, 0, 100, 40}, -80, BitmapFont::Small(), true)),
              (Strings{L"0", L"-30", L"-60"}));
}

TEST_F(PeakVUGraph, ShiftDragMovesTheLowerLimit) {
    const struct {
        std::int8_t from;
        int down;
        WPARAM keys;
        int expected;
    } cases[] = {{-20, -50, MK_SHIFT, -30},
                 {-40, 24, MK_SHIFT, -36},
                 {-20, 500, MK_SHIFT, -10},
                 {-20, -500, MK_SHIFT, -40},
                 {-20, 50, 0, -20}};
    for (const auto& [from, down, keys, expected] : cases) {
        // Each case starts from its own limit, since the drag works relative to the stored one.
        settings.SetIndicationLowerLimit(from);
        Drag({50, 50}, {0, down}, keys);
        ExpectStored({{L"IndicationLowerLimit", expected}});
    }
}

TEST_F(PeakVUGraph, ValuesShownAreToggledSeparatelyAndStoredAsOneByte) {
    rig.sound.SetLevels(64, 0);
    rig.Click({CaptionText::ValuesShown, NameText::VUValue});
    EXPECT_EQ(CountPixels(rig.Draw(2), kVU), 0);
    // With the VU line off, the peak it covered comes into view.
    EXPECT_EQ(RowsOf(kPeak, 0), std::vector{30});
    rig.Click({CaptionText::ValuesShown, NameText::PeakValue});
    settings.Reload();
    // Peak and VU are the two lower bits; clearing them leaves 4 of the full mask 7.
    EXPECT_EQ(settings.GetDisplayLevels().Mask(), 4);

    MeterKey(L"PeakVUGraph").WriteInteger(L"DisplayLevels", 1);
    settings.Reload();
    // A stored 1 is read as everything shown, not as a mask with one bit.
    EXPECT_EQ(settings.GetDisplayLevels().Mask(), 7);
}

TEST_F(FrequencyGraph, ReadsThePickupsBin) {
    const struct {
        std::uint16_t hertz;
        int bin;
        std::uint8_t byte;
        int row;
    } cases[] = {{1000, 43, 128, 76}, {60, 0, 255, 0}, {48000, 1023, 128, 76}, {1000, 44, 255, 159}};
    for (const auto& [hertz, bin, byte, row] : cases) {
        settings.SetFrequency(1, hertz);
        // Clears what the previous case left in its bin.
        block.frequency[kLeft] = {};
        block.frequency[kLeft][bin] = byte;
        rig.Draw(2);
        EXPECT_EQ(RowsOf(kPickup, 0), std::vector{row}) << hertz;
    }
}

TEST_F(FrequencyGraph, HidesPickupsFromTheMenuAndListsAtMostTen) {
    settings.SetNumberOfPickupFrequency(200);
    settings.SetFrequency(10, 440);
    settings.SetFrequencyColor(10, kRed);
    // The stored count of 200 is cut to ten.
    EXPECT_EQ(FindItem(rig.Meter().BuildContextMenu(), {CaptionText::PickupFrequencies}).subMenu->Items().size(), 10u);
    rig.Draw(2);
    rig.Click({CaptionText::PickupFrequencies, L"440Hz"});
    // Hiding a pickup stops new pixels but leaves the old ones: the two columns drawn before the
    // click have moved on by three.
    EXPECT_EQ(BoundsOf(rig.Draw(3), kRed), (Rect{3, 159, 5, 160}));

    Drag({50, 50}, {0, 50}, MK_SHIFT);
    // Hiding leaves the pickup's frequency and colour stored. The names must match the stored ones
    // exactly, such as "Color 10" with a space beside "Frequency10" without.
    ExpectStored({{L"IndicationLowerLimit", -70}, {L"Frequency10", 440}, {L"Color 10", kRed}});
    // Changing the limit clears the history, so the old red columns vanish, and the pickup stays
    // hidden.
    EXPECT_EQ(CountPixels(rig.Draw(3), kRed), 0);
}

TEST_F(PeakVUGraph, MenuChoicesAreStored) {
    rig.Click({NameText::ScrollDirection, ValueText::ScrollRightToLeft});
    rig.Click({NameText::VUSensitivity, ValueText::SensitivityLow});
    rig.Click({NameText::FontSize, ValueText::FontLarge});
    for (const NameText option : {NameText::ChangeBG2PBG, NameText::ShowScale, NameText::ShowGrid, NameText::ShowFrame})
        rig.Click({option});
    rig.Click({NameText::Channel, ValueText::ChannelCombined});
    ExpectStored({{L"ScrollDirection", 1},
                  {L"VU Sensitivity", 2},
                  {L"InplantFontType", 1},
                  {L"ChangeBG2PBG", 1},
                  {L"ShowScale", 1},
                  {L"ShowGrid", 1},
                  {L"ShowFrame", 1},
                  {L"Channel", 3}});
}

TEST_F(FrequencyGraph, MenuChoicesAreStored) {
    rig.Click({NameText::ScrollDirection, ValueText::ScrollRightToLeft});
    rig.Click({NameText::FontSize, ValueText::FontLarge});
    rig.Click({NameText::ShowGrid});
    rig.Click({NameText::Channel, ValueText::ChannelIndependent});
    // This graph's menu has no such entry, so the click throws and Channel keeps the value just
    // chosen.
    EXPECT_ANY_THROW(rig.Click({NameText::Channel, ValueText::ChannelHigher}));
    ExpectStored({{L"ScrollDirection", 1}, {L"InplantFontType", 1}, {L"ShowGrid", 1}, {L"Channel", 7}});
}

}  // namespace
}  // namespace sorvex::test
