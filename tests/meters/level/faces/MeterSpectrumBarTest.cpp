/*
 * Checks the bars of the spectrum meter: their height in each channel mode, how they fall and hold
 * a peak, their colors, the bins they read, the meter's width and its labels. Draw fills the
 * spectrum with one value for each channel, paints a frame and returns the first bar as a string
 * from the bottom up. Tests that need another bar or a color read the same picture again through
 * Column or Row. The state of the bars carries over from one Draw to the next, so the order of the
 * calls matters in the tests of falling and holding.
 */
#include "meters/level/faces/MeterSpectrumBar.h"

#include "support/TestFace.h"

namespace sorvex::test {
namespace {

constexpr Color kGreen = 0x00FF39;
constexpr Color kOrange = 0x0039FF;
constexpr Color kSilver = 0xC0C0C0;

// Ten rows that follow the spectrum at once, green when lit and black when not.
class SpectrumBar : public testing::Test {
protected:
    SpectrumBar() {
        settings.SetChannel(ChannelMode::Left);
        settings.SetBoolValue(Option::ShowFrame, false);
        settings.SetBoolValue(Option::ShowScale, false);
        settings.SetLightsOutColorAdjustment(0);
        settings.SetColorPattern(SegmentColorPattern::Split);
        settings.SetLevelSegment2Color(0);
        settings.SetAttenuationSpeedAnalyze(0);
        settings.SetPeakHoldType(SpectrumHoldType::None);
    }

    // A row is 4 pixels high and row 0 is the lowest: it is read at y 36, and row 9 at y 0. An x
    // of 3 lies in the first bar.
    Color Row(int row, int x = 3) const { return rig.At({x, 36 - 4 * row}); }
    // From the bottom up.
    std::string Column(int x = 3) const {
        // Whatever is not black counts as lit, so the string tells neither green from orange nor
        // full from faded.
        std::string rows;
        for (int row = 0; row < 10; ++row) rows += Row(row, x) == kBlack ? '.' : '#';
        return rows;
    }
    // Filling all bins makes the result independent of which of them a band reads.
    std::string Draw(std::uint8_t left, std::uint8_t right = 0) {
        rig.sound.Block().frequency[kLeft].fill(left);
        rig.sound.Block().frequency[kRight].fill(right);
        rig.Draw();
        return Column();
    }

    MeterRig rig{L"SpectrumBar", {1000, 40}};
    TSpectrumBarMeterProperty& settings = rig.Settings<TSpectrumBarMeterProperty>();
};

TEST_F(SpectrumBar, ShowsEachChannelMode) {
    using enum ChannelMode;
    // The top lit row is the value * 10 / 255, rounded: 26 gives 1.02 and so rows 0 and 1, and 178
    // gives 6.98 and so rows 0 to 7. Combined takes the mean, 102, and Difference takes 152. Lower
    // leaves the bars empty.
    const std::pair<ChannelMode, const char*> cases[] = {
        {Left, "##........"},  {Right, "########.."},      {Combined, "#####....."}, {Higher, "########.."},
        {Lower, ".........."}, {Difference, "#######..."}, {Mixed, "##........"},
    };
    for (const auto& [mode, expected] : cases) {
        settings.SetChannel(mode);
        EXPECT_EQ(Draw(26, 178), expected) << static_cast<int>(mode);
    }
    // Mixed has to come last in the table, because this reads the picture it left: the right
    // channel's bar stands 12 pixels beside the left one's.
    EXPECT_EQ(Column(3 + 12), "########..");
}

TEST_F(SpectrumBar, FallsAndHolds) {
    settings.SetDisplayType(SegmentLighting::Simple);
    EXPECT_EQ(Draw(255), ".........#");
    settings.SetAttenuationSpeedAnalyze(4);  // 20 a frame
    // This rises to 102 from nothing, since the change of speed also starts the bars afresh. The
    // next frames show 82 and 62, rows 3 and 2; a fall from 255 would still be near the top.
    Draw(102);
    EXPECT_EQ(Draw(0), "...#......");
    EXPECT_EQ(Draw(0), "..#.......");

    // The level itself now drops to nothing at once, so what remains visible under silence is the
    // held peak. At 40 ms a frame the hold of 66 ms covers one silent frame; in the second, Fixed
    // vanishes and Falling starts to sink.
    settings.SetAttenuationSpeedAnalyze(0);
    settings.SetPeakHoldTime(2);  // 66 ms
    settings.SetAttenuationSpeedHold(1);
    const std::pair<SpectrumHoldType, std::array<const char*, 3>> cases[] = {
        {SpectrumHoldType::Fixed, {"....#.....", "..........", ".........."}},
        {SpectrumHoldType::Falling, {"....#.....", "...#......", "..#......."}},
    };
    for (const auto& [type, frames] : cases) {
        settings.SetPeakHoldType(type);
        Draw(102);
        for (const char* expected : frames) EXPECT_EQ(Draw(0), expected);
    }
    settings.SetPeakHoldType(SpectrumHoldType::Fading);
    settings.SetDisplayType(SegmentLighting::Transparent);
    EXPECT_EQ(Draw(102), "....#.....");
    Draw(0);
    // After one silent frame 26 of the 66 ms are left, and the brightness has gone down in
    // proportion, to about 102 of 255.
    EXPECT_NEAR(GreenOf(Row(4)), 255 * 26 / 65, 1);
}

TEST_F(SpectrumBar, ColorsRowsAndPicksBins) {
    // The setting decides where orange begins: at -40 the rows 0 to 3 are green, at 12 the rows 0
    // to 6. An absurd value such as 1e300 must still give a picture, here with no green row.
    for (const auto& [db, firstOrange] : {std::pair{-40.0L, 4}, {12.0L, 7}, {1e300L, 0}}) {
        settings.SetLevelSegment2Color(db);
        Draw(255);
        for (int row = 0; row < 10; ++row) EXPECT_EQ(Row(row), row < firstOrange ? kGreen : kOrange) << row;
    }

    // The last band lies above the spectrum now.
    TMediaInformation::SetMediaInfo(2, 22050, {}, {}, {});
    // Silence clears all bins, so that just the two set below can light a bar. A band beyond the
    // end of the spectrum reads the last bin, which is why the twentieth bar shows the 51.
    Draw(0);
    rig.sound.Block().frequency[kLeft][2] = 26;  // 60 Hz
    rig.sound.Block().frequency[kLeft].back() = 51;
    rig.Draw();
    EXPECT_EQ(Column(), "##........");
    EXPECT_EQ(Column(3 + 26), "..........");
    EXPECT_EQ(Column(3 + 19 * 26), "###.......");
}

TEST_F(SpectrumBar, TakesItsWidthFromBandsAndFace) {
    // A band takes 26 pixels, with 3 more for the whole: 20 * 26 + 3 is 523. A count of 0 is
    // treated as 1, and 200 as 20.
    for (const auto& [count, width] : {std::pair{20, 523}, {0, 29}, {2, 55}, {200, 523}}) {
        settings.SetNumberOfPickupFrequency(static_cast<std::uint8_t>(count));
        EXPECT_EQ(rig.Draw().Width(), width) << count;
    }
    settings.SetBoolValue(Option::ShowScale, true);
    EXPECT_GT(BoundsOf(rig.Draw(), kSilver).top, 30);

    const FaceFolder folder;
    TestFace narrow{.size = {4, 4}};
    narrow.palette.back() = 99;
    settings.SetNumberOfPickupFrequency(2);
    settings.SetFace(folder.Add(L"narrow.SBF", narrow));
    settings.SetChannel(ChannelMode::Mixed);
    Draw(255, 255);
    EXPECT_EQ(rig.Bounds().Width(), 4 + 20 + 4 + 6);
    // The scale is still switched on, yet this face shows no labels.
    EXPECT_EQ(CountPixels(rig.Draw(), kSilver), 0);
    EXPECT_EQ(EntriesIn(kOrange, rig, 3, 4), "##..");

    // A face file that is not there leaves a narrow meter that can still be drawn.
    settings.SetFace(folder.Path() + L"gone.SBF");
    EXPECT_EQ(rig.Draw().Width(), 7);
    settings.SetFace(L"RES:SPB_DEFAULT");
    settings.SetBoolValue(Option::ShowScale, false);
    // While this is set, the meter takes the size asked for: 30 pixels, though two bands need 55.
    // The old value returns at the end of the scope.
    const ScopedValue forced(ForceResizing, true);
    rig.Resize({30, 40});
    EXPECT_EQ(Draw(255, 255).substr(0, 7), "#######");
    EXPECT_EQ(rig.Bounds().Width(), 30);
}

TEST_F(SpectrumBar, LaysItsLabelsOutAnewAfterEveryChange) {
    // With silence, all that is not black is the labels.
    const auto labels = [&] {
        const Bitmap& picture = rig.Draw();
        // The bounds start inside out, so the first colored pixel sets all four sides. An empty
        // picture keeps a right side of 0 and fails the checks below.
        Rect bounds{picture.Width(), picture.Height(), 0, 0};
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (ColorAt(picture, {x, y}) == kBlack) continue;
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                          std::max(bounds.bottom, y + 1)};
            }
        }
        return bounds;
    };
    settings.SetBoolValue(Option::ShowScale, true);
    const ScopedValue forced(ForceResizing, true);
    rig.Resize({300, 60});  // narrower than the bands, so the labels are scaled
    const Rect small = labels();
    EXPECT_GT(small.right, 280);

    settings.SetInplantFontType(BitmapFontSize::Large);
    const Rect large = labels();
    EXPECT_LT(large.top, small.top);
    EXPECT_EQ(large.bottom, small.bottom);

    // Twelve bands are still wider than the meter, and their labels still reach across it.
    settings.SetNumberOfPickupFrequency(12);
    EXPECT_EQ(rig.Bounds().Width(), 300);
    EXPECT_GT(labels().right, 270);
}

}  // namespace
}  // namespace sorvex::test
