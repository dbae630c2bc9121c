/*
 * Checks the spectrogram by the grey of single pixels, the frequency range a drag leaves behind,
 * the labels of its scale and the settings its menu stores. Bytes or a tone go into the sound
 * block, and a frame turns them into a new column at one side of the map while the older columns
 * move on. Most tests look at that newest column, which is at x 0 unless the scroll direction is
 * reversed. The scale is computed by a free function and needs no frame.
 */
#include "meters/level/MeterSpectrogram.h"

#include "meters/level/SpectrogramScale.h"
#include "support/PlotFixture.h"

namespace sorvex::test {
namespace {

// An intensity is drawn as that grey.
class Spectrogram : public PlotFixture<TSpectrogramMeterProperty, 20, 400> {
protected:
    Spectrogram() {
        settings.SetColorPattern(IntensityPattern::SpecifiedToBackground);
        settings.SetSpecifiedColor(kWhite);
    }

    // The range counts only while the limitation is on, so both are set together.
    void Limit(FrequencyRange range) {
        settings.SetLimitationSamplingRange(true);
        settings.SetSamplingRange(range);
    }

    // Greys have three equal components, so comparing them as numbers compares their brightness.
    // On a tie the upper row wins.
    int BrightestRow() {
        rig.Draw();
        int brightest = 0;
        for (int y = 0; y < 400; ++y) {
            if (rig.At({0, y}) > rig.At({0, brightest})) brightest = y;
        }
        return brightest;
    }
};

TEST_F(Spectrogram, ShowsAToneAtItsFrequencyOnBothAxes) {
    rig.sound.SetTone(440, 0.1, 0);
    EXPECT_NEAR(BrightestRow(), 400 - 135, 3);  // log(440 / 60) / log(22050 / 60) of the way up
    settings.SetLogAxis(AxisType::Linear);
    Limit({60, 4060});
    // On the linear axis 4000 Hz span 400 rows: (440 - 60) / 10 = 38 rows up.
    EXPECT_NEAR(BrightestRow(), 400 - 38, 2);

    // The same bins now stand for twice the frequency, and the map goes on.
    TMediaInformation::SetMediaInfo(2, 88200, {}, {}, {});
    // Now (880 - 60) / 10 = 82. The column drawn before has moved to x 1 and keeps its trace at
    // row 38 from the bottom, so a new sample rate does not clear the map.
    EXPECT_NEAR(BrightestRow(), 400 - 82, 3);
    EXPECT_NE(rig.At({1, 400 - 38}), kBlack);
}

TEST_F(Spectrogram, ColorsTheChannelModesLevelByItsPattern) {
    block.frequency[kLeft].fill(240);
    block.frequency[kRight].fill(80);
    const std::pair<ChannelMode, Color> modes[] = {
        {ChannelMode::Right, 0x555555},      {ChannelMode::Combined, 0xAAAAAA}, {ChannelMode::Higher, kWhite},
        {ChannelMode::Difference, 0xAAAAAA}, {ChannelMode::Lower, kWhite},
    };
    // An intensity of 240 already gives full white, so levels grow by 255 / 240: 80 becomes 85, or
    // 0x55, and the mean and the difference, both 160, become 170, or 0xAA. The colour fills one
    // column only, because a change of mode starts the map afresh; otherwise the 0xAA of Combined
    // would still be there under Difference.
    for (const auto& [mode, color] : modes) {
        settings.SetChannel(mode);
        EXPECT_EQ(BoundsOf(rig.Draw(), color), (Rect{0, 0, 1, 400})) << static_cast<int>(mode);
    }

    settings.SetArbitraryColor(0, 0x123456);
    const std::pair<IntensityPattern, Color> patterns[] = {
        {IntensityPattern::Standard, kRed}, {IntensityPattern::Arbitrary, 0x123456}, {IntensityPattern{9}, kRed}};
    // An unknown pattern is drawn like the standard one. The menu item behind bit 0x1000 is
    // enabled only for the arbitrary colours.
    for (const auto& [pattern, color] : patterns) {
        settings.SetColorPattern(pattern);
        EXPECT_EQ(ColorAt(rig.Draw(), {0, 0}), color);
        EXPECT_EQ(settings.GetDisabledItems().Mask(), pattern == IntensityPattern::Arbitrary ? 0 : 0x1000);
    }
}

TEST_F(Spectrogram, InterpolatesBetweenBins) {
    // Both ends are equal, so every row shows the same frequency. A quarter of 192 is 48, and 48 *
    // 255 / 240 = 51, which is 0x33. Without interpolation the silent bin 0 is taken alone.
    Limit({70, 70});  // a quarter of the way from bin 0 to bin 1
    block.frequency[kLeft][1] = 192;
    EXPECT_EQ(ColorAt(rig.Draw(), {0, 0}), 0x333333u);
    settings.SetBoolValue(Option::LinearInterpolation, false);
    EXPECT_EQ(ColorAt(rig.Draw(), {0, 0}), kBlack);
}

TEST_F(Spectrogram, AddsAtMostThreeColumnsForOneTimeStampAndNoneWhileStopped) {
    settings.SetScrollDirection(ScrollDirection::RightToLeft);
    block.frequency[kLeft].fill(255);
    for (int frame = 0; frame < 5; ++frame) {
        // The stamp is set back before each frame, so five frames share one stamp and add three
        // columns. The sixth draw does not set it back and adds the fourth, giving columns 16 to
        // 19.
        block.timeStamp = 0;
        rig.Draw();
    }
    EXPECT_EQ(BoundsOf(rig.Draw(), kWhite), (Rect{16, 0, 20, 400}));
    block.state = PlayState::Stopped;
    // Frames drawn while stopped neither add a column nor move the map.
    EXPECT_EQ(BoundsOf(rig.Draw(3), kWhite), (Rect{16, 0, 20, 400}));
}

TEST_F(Spectrogram, DragsALimitedRangeAndSavesItOnRelease) {
    // Without a limited range there is nothing to drag, and the button press is passed on.
    EXPECT_EQ(rig.Mouse(WM_LBUTTONDOWN, {5, 5}), Handling::PassedOn);
    const struct {
        int down;
        WPARAM keys;
        FrequencyRange expected;
    } cases[] = {
        {10, 0, {1100, 2100}},           {-300, 0, {60, 1060}},          {3000, 0, {21050, 22050}},
        {10, MK_SHIFT, {1000, 2100}},    {-300, MK_SHIFT, {1000, 1000}}, {-10, MK_CONTROL, {900, 2000}},
        {300, MK_CONTROL, {2000, 2000}},
    };
    // A pixel is worth 10 Hz, whatever the axis or the width of the range. A plain drag moves both
    // ends and keeps their distance, stopping at 60 and 22050. Shift moves the end alone and
    // Control the begin alone, and neither can pass the other. Reload proves that the range was
    // stored when the button was released.
    for (const auto& [down, keys, expected] : cases) {
        Limit({1000, 2000});
        Drag({5, 5}, {0, down}, keys);
        settings.Reload();
        EXPECT_EQ(settings.GetSamplingRange(), expected) << down << " with " << keys;
    }
    // A capture left over would keep sending mouse messages to this meter.
    EXPECT_EQ(TCustomMeter::GetCaptureMeter(), nullptr);
}

TEST_F(Spectrogram, ScaleThinsItsLabels) {
    const auto scale = [](int height, bool logarithmic) {
        return CalcSpectrogramScale({0, 0, 100, height}, {60, 22050, logarithmic}, {}, BitmapFont::Small());
    };
    EXPECT_EQ(scale(61, false).plot, (Rect{33, 1, 100, 51}));
    // The ends are labelled first. Then come the quarters of 22050, cut to half thousands: 16537
    // gives 16.5k, 11025 gives 11k and 5512 gives 5.5k.
    EXPECT_EQ(LabelTexts(scale(61, false)), (Strings{L"60", L"22.05k", L"16.5k", L"11k", L"5.5k", L"-1", L"-2"}));
    EXPECT_EQ(LabelTexts(scale(61, true)), (Strings{L"60", L"22.05k", L"300", L"2k", L"-1", L"-2"}));
    // The large font's labels need 12 pixels each, so the lowest of the linear ones has no room.
    EXPECT_EQ(LabelTexts(CalcSpectrogramScale({0, 0, 100, 61}, {60, 22050, false}, {}, BitmapFont::Large())),
              (Strings{L"60", L"22.05k", L"16.5k", L"11k", L"-1", L"-2"}));
    EXPECT_EQ(scale(19, false).marks.size(), 3u);  // the axes and the top tick
    // The margins take 61 - 50 = 11 rows, so a height of 11 leaves no plot and no marks.
    EXPECT_TRUE(scale(11, true).marks.empty());
}

TEST_F(Spectrogram, MenuChoicesAreStored) {
    rig.Click({NameText::ColorPattern, ValueText::PatternArbitrary});
    rig.Click({NameText::LimitFrequencyRange});
    rig.Click({NameText::AxisType, ValueText::LinearAxis});
    rig.Click({NameText::ScrollDirection, ValueText::ScrollRightToLeft});
    rig.Click({NameText::Sharpness, ValueText::StepStronger});
    rig.Click({NameText::Emphasis, ValueText::Strongest});
    rig.Click({NameText::FontSize, ValueText::FontLarge});
    rig.Click({NameText::Channel, ValueText::ChannelDifference});
    ExpectStored({{L"ColorPattern", 1},
                  {L"LimitationSamplingRange", 1},
                  {L"LogAxis", 0},
                  {L"ScrollDirection", 1},
                  {L"Sharpness", 2},
                  {L"Emphasis", 10},
                  {L"InplantFontType", 1},
                  {L"Channel", 6}});
}

}  // namespace
}  // namespace sorvex::test
