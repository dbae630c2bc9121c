/*
 * Checks the spectrum scope through the rows and columns in which its curve, its held peaks and a
 * piano roll's threshold appear, and through its scale, its drag and its menu. The curve comes
 * from the frequency bytes or tone in the sound block. The threshold takes another path: a piano
 * roll meter publishes it as a shared value, and the scope finds it by the stored id of that
 * meter. Frames carry the peak hold forward, so the number of Draw calls matters there.
 */
#include "meters/level/MeterSpectrumScope.h"

#include "foundation/SorvexInformation.h"
#include "meters/level/SpectrumScopeScale.h"
#include "support/PlotFixture.h"

namespace sorvex::test {
namespace {

constexpr Color kLine = 0x00FF39;
constexpr Color kPeak = 0x005A00;

// Intensity i lies in row 254 - i.
using SpectrumScope = PlotFixture<TSpectrumScopeMeterProperty, 400, 255>;

TEST_F(SpectrumScope, PeaksAtATonesFrequencyOnBothAxes) {
    // Finds the highest row of the curve and the first column in it. The search ends because
    // BoundsOf has just found the colour in that row, so a curve must have been drawn.
    const auto peakColumn = [&] {
        const int top = BoundsOf(rig.Draw(), kLine).top;
        int x = 0;
        while (rig.At({x, top}) != kLine) ++x;
        return x;
    };
    rig.sound.SetTone(440, 0.1, 0);
    // The same place as in the spectrogram: 0.337 of 400 columns. On the linear axis it is 380 /
    // 21990 of them, about 7.
    EXPECT_NEAR(peakColumn(), 135, 2);
    settings.SetLogAxis(AxisType::Linear);
    EXPECT_NEAR(peakColumn(), 7, 1);
}

TEST_F(SpectrumScope, HoldsPeaksForItsTimeAndStaysInsideThePlot) {
    settings.SetPeakHoldTime(3);  // 99 ms: three frames of 40
    block.frequency[kLeft].fill(255);
    // 240 already reaches the top, so 255 would lie above it and is held in row 0.
    EXPECT_EQ(BoundsOf(rig.Draw(), kLine), (Rect{0, 0, 400, 1}));
    block.frequency[kLeft].fill(80);
    // These two frames come 40 and 80 ms after the peak, inside the 99 ms. The next comes at 120
    // ms, and the peak drops onto the curve, which covers it.
    EXPECT_EQ(BoundsOf(rig.Draw(2), kPeak), (Rect{0, 0, 400, 1}));
    EXPECT_EQ(RowsOf(kLine, 200), std::vector{254 - 85});
    EXPECT_EQ(CountPixels(rig.Draw(), kPeak), 0);
}

TEST_F(SpectrumScope, MixedModeShiftsTheRightCurvesColorAtAnyWidth) {
    settings.SetChannel(ChannelMode::Mixed);
    settings.SetColor(ColorSlot::LuminescentLine, kRed);
    // Hues go round in 240 steps, so 80 turns the red of the left curve into green for the right.
    settings.SetShiftHue(80);
    settings.SetBoolValue(Option::LinearInterpolation, false);
    // The size limit is raised before the resize, which it would otherwise bound.
    settings.SetMaxSize({3000, 500});
    rig.Resize({3000, 255});
    block.frequency[kRight].fill(80);
    EXPECT_EQ(BoundsOf(rig.Draw(), kRed), (Rect{0, 254, 3000, 255}));
    // The left channel is silent and lies in the bottom row. The last column is checked to show
    // that the curves reach the full width.
    EXPECT_EQ(RowsOf(0x00FF00, 2999), std::vector{254 - 85});
}

TEST_F(SpectrumScope, DrawsTheThresholdOfItsPianoRollWhileThatLives) {
    // The name is stored before the meter is created. The menu then lists the roll by that name,
    // while the setting keeps its id.
    MeterKey(L"PianoRollGraph", L"abc").WriteString(L"Name", L"Keys");
    auto roll = TMeterFactory::CreateMeterByName(L"PianoRollGraph", L"abc");
    rig.Click({NameText::ShowPianoRollThreshold, L"Keys"});
    EXPECT_EQ(MeterKey(L"SpectrumScope").ReadStringDef(L"TargetPianoRollGraph", {}), L"abc");

    // The curves lie at row 254 - 170 = 84, away from the rows expected for the threshold.
    block.frequency[kLeft].fill(160);
    block.frequency[kRight].fill(160);
    settings.SetChannel(ChannelMode::Mixed);
    const std::pair<const wchar_t*, int> cases[] = {{L"80", 254 - 85}, {L"-2990", 254}, {L"400", 0}, {L"x", 254}};
    // The threshold uses the scale of the curve, so 80 lies 85 rows up. Values off the scale stop
    // at the edge, and text that is no number lies at the bottom. In mixed mode there is a value
    // for each channel; both are set alike, so that their lines share one row.
    for (const auto& [threshold, row] : cases) {
        for (const wchar_t* name : {L"PRG:abc0", L"PRG:abc1"}) TSorvexInformation::SetSharedValue(name, threshold);
        EXPECT_EQ(BoundsOf(rig.Draw(), kWhite), (Rect{0, row, 400, row + 1})) << threshold;
    }

    // Destroying the roll empties its shared value. The value is then put back by hand, to show
    // that the line depends on the meter being alive and not just on the value.
    roll.reset();
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"PRG:abc0"), L"");
    TSorvexInformation::SetSharedValue(L"PRG:abc0", L"80");
    EXPECT_EQ(CountPixels(rig.Draw(), kWhite), 0);
}

TEST_F(SpectrumScope, DraggingToTheRightLowersTheRange) {
    settings.SetLimitationSamplingRange(true);
    settings.SetSamplingRange({1000, 2000});
    // Five pixels to the right take 50 Hz off the end, and Shift leaves the begin alone. The 30
    // pixels downward have no effect.
    Drag({50, 50}, {5, 30}, MK_SHIFT);
    ExpectStored({{L"SamplingRange Begin", 1000}, {L"SamplingRange End", 1950}});
}

TEST_F(SpectrumScope, ScaleThinsItsLabels) {
    // 47 pixels hold four labels, so they are 20 dB apart; 98 hold three frequencies.
    const FrequencyAxis axis{60, 22050, false};
    const PlotScale scale = CalcSpectrumScopeScale({0, 0, 119, 61}, axis, BitmapFont::Small(), true);
    EXPECT_EQ(scale.plot, (Rect{21, 1, 118, 48}));
    // The inner frequencies are thirds of 22050, cut to half thousands: 14700 gives 14.5k and 7350
    // gives 7k.
    EXPECT_EQ(LabelTexts(scale), (Strings{L"0", L"-20", L"-40", L"-60", L"60", L"22.05k", L"14.5k", L"7k"}));
    EXPECT_EQ(LabelTexts(CalcSpectrumScopeScale({0, 0, 46, 30}, axis, BitmapFont::Large(), true)),
              (Strings{L"0", L"60"}));
}

TEST_F(SpectrumScope, MenuChoicesAreStored) {
    rig.Click({NameText::LimitFrequencyRange});
    rig.Click({NameText::AxisType, ValueText::LinearAxis});
    rig.Click({NameText::Sharpness, ValueText::StepStronger});
    rig.Click({NameText::Emphasis, ValueText::Strongest});
    rig.Click({NameText::Emphasis, ValueText::StepWeaker});
    rig.Click({NameText::FontSize, ValueText::FontLarge});
    for (const NameText option : {NameText::LinearInterpolation, NameText::ChangeBG2PBG, NameText::ShowScale,
                                  NameText::ShowGrid, NameText::ShowFrame})
        rig.Click({option});
    ExpectStored({{L"LimitationSamplingRange", 1},
                  {L"LogAxis", 0},
                  {L"Sharpness", 2},
                  {L"Emphasis", 9},
                  {L"InplantFontType", 1},
                  {L"LinearInterpolation", 0},
                  {L"ChangeBG2PBG", 1},
                  {L"ShowScale", 1},
                  {L"ShowGrid", 1},
                  {L"ShowFrame", 1}});

    // Every mode but the lower of the two.
    const std::pair<ValueText, int> channels[] = {{ValueText::ChannelRight, 1},      {ValueText::ChannelMixed, 2},
                                                  {ValueText::ChannelCombined, 3},   {ValueText::ChannelHigher, 4},
                                                  {ValueText::ChannelDifference, 6}, {ValueText::ChannelIndependent, 7},
                                                  {ValueText::ChannelLeft, 0}};
    // Left comes last, so its 0 has to replace a stored 6 or 7 and cannot be mistaken for the
    // default.
    for (const auto& [caption, mode] : channels) {
        rig.Click({NameText::Channel, caption});
        ExpectStored({{L"Channel", mode}});
    }
    EXPECT_ANY_THROW(rig.Click({NameText::Channel, ValueText::ChannelLower}));

    // A target is stored first, so that choosing None has something to clear.
    settings.SetTargetPianoRollGraph(L"7");
    settings.SaveChanges();
    rig.Click({NameText::ShowPianoRollThreshold, ValueText::None});
    EXPECT_EQ(MeterKey(L"SpectrumScope").ReadStringDef(L"TargetPianoRollGraph", {}), L"");
}

}  // namespace
}  // namespace sorvex::test
