/*
 * Checks the scale meters at two levels: the arithmetic that turns sound levels into a scale
 * position, and the pixels and shared values that come of it. The value and motion tests feed
 * frames straight into the calculating classes, where each call is one frame and the result
 * depends on the calls before it. The drawing tests set levels or times, let the motion settle
 * over many frames and then look at chosen pixels. Frame times come from a shared counter, which
 * some tests fill to change how many frames a time span covers.
 */
#include <cmath>

#include "foundation/FrameRateInfo.h"
#include "foundation/SorvexInformation.h"
#include "meters/other/scales/MeterTimeScale.h"
#include "meters/other/scales/MeterVUBalance.h"
#include "meters/other/scales/MeterVUScale.h"
#include "meters/other/scales/MeterVUTiltScale.h"
#include "platform/NumberText.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// The colours the meters use by default, as no test here sets them.
constexpr Color kScale = 0xC0C0C0;
constexpr Color kGrid = 0x505050;
constexpr double kTolerance = 1e-6;

// The left channel's value, with 0 VU at -9 dBFS.
class ScaleValue : public testing::Test {
protected:
    // Without a speed limit the value reaches its target within one frame, so results can be
    // compared exactly.
    ScaleValue() { settings.SetRestrictionSpeed(0); }

    void Use(VUScaleMode mode) {
        settings.SetVUScaleMode(mode);
        value.Configure(settings, 0);
    }

    double Follow(Extended dbfs, int frames = 1) {
        levels.DB[kLeft].RMSDB[VUSensitivity::Normal] = dbfs;
        // Both forms of the level are kept in step, since the averaging modes differ in which they
        // use. Full scale is 128, and silence is a true 0, which the formula would not give.
        levels.Linear[kLeft].RMS[VUSensitivity::Normal] = dbfs == kSilenceDB ? 0 : 128 * std::pow(10.0L, dbfs / 20);
        while (--frames > 0) value.Follow(levels);
        return static_cast<double>(value.Follow(levels));
    }

    // Must come before levels, which is built on its address.
    TimedLevel block{.state = PlayState::Playing};
    TLevels levels{&block};
    TVUScaleMeterProperty settings;
    VUScaleValue value;
};

TEST_F(ScaleValue, RisesFromTheFloorAtTheRestrictedSpeed) {
    settings.SetRestrictionSpeed(3);
    Use(VUScaleMode::Standard);
    EXPECT_EQ(Follow(-9), -36);
    // The first frame starts at the floor. The way to 0 is 36 dB, but a step counts at most 10 of
    // them, divided by 14.1. On the way to -30 about 5.3 dB are left, under that limit, so the
    // whole gap is divided.
    const double second = -36 + 10 / 14.1;
    EXPECT_NEAR(Follow(-9), second, kTolerance);
    EXPECT_NEAR(Follow(-39), second + (-30 - second) / 14.1, kTolerance);
}

TEST_F(ScaleValue, AverageSkipsSilenceAndRestartsAfterAStop) {
    Use(VUScaleMode::Average);
    Follow(-10);
    // A silent frame while playing leaves the average alone, and configuring again keeps it: -1
    // and -11 then make -6, a mean of decibels. Silence after a stop drops to the floor and clears
    // the sum, so the next value stands alone.
    EXPECT_EQ(Follow(kSilenceDB), -1);
    Use(VUScaleMode::Average);
    EXPECT_EQ(Follow(-20), -6);
    block.state = PlayState::Stopped;
    EXPECT_EQ(Follow(kSilenceDB), -36);
    EXPECT_EQ(Follow(-3), 6);
}

TEST_F(ScaleValue, ThreeSecondAverageIsLinear) {
    Use(VUScaleMode::ThreeSecondAverage);
    // Nine full frames among 90 make a linear mean of a tenth, which is -20 dBFS or -11 VU. A mean
    // of decibels would come out far lower.
    EXPECT_NEAR(Follow(0, 9), -11, kTolerance);  // a tenth of 90 frames
    EXPECT_NEAR(Follow(0, 200), 9, kTolerance);
    // A frame of four seconds is longer than the whole span, so no frame fits in and the floor is
    // shown.
    for (int i = 0; i < 30; ++i) TFrameRateInfo::CountFrame(4000);
    EXPECT_EQ(Follow(0), -36);
}

TEST_F(ScaleValue, ChangeLooksBackOneResponseTimeAndAtMost99Frames) {
    Use(VUScaleMode::Change);
    // The change is measured against silence at -96 dBFS, so -6 gives 90. Once the look back
    // reaches frames that were already at -6, the change is 0.
    EXPECT_EQ(Follow(-6, 8), 90);
    EXPECT_EQ(Follow(-6, 2), 0);
    // With frames of 1 ms the response time would need more frames than are kept, so the look back
    // ends at 99. The reset is needed to compare with silence again and not with the earlier -6.
    for (int i = 0; i < 30; ++i) TFrameRateInfo::CountFrame(1);
    value.ResetAverages();
    EXPECT_EQ(Follow(-16, 99), 80);
    EXPECT_EQ(Follow(-16), 0);
}

TEST_F(ScaleValue, UnusableSettingsActAsTheirDefaults) {
    settings.SetChannel(ChannelMode::Higher);
    settings.SetVUSensitivity(VUSensitivity{3});
    settings.SetDBFSAt0VU(1e9);
    Use(VUScaleMode{4});
    EXPECT_EQ(Follow(-12), -3);

    TTimeScaleMeterProperty time;
    time.SetScaleOneSideRange(0);
    time.SetScaleLineStep(ScaleLineStep{4});
    const Graduation graduation(time, 101);
    EXPECT_EQ(graduation.HighestLine(83.46L), 884);
    EXPECT_EQ(graduation.LowestLine(83.46L), 784);
    EXPECT_EQ(graduation.OffsetOf(880, 83.46L), 5);
}

TEST(ScaleMotion, BalanceAndTimeTrailTheirTargets) {
    SmoothedBalance balance;
    EXPECT_EQ(balance.Follow(8, 0), 8);
    EXPECT_NEAR(balance.Follow(4, 2), 8 - 5 / 5.4, kTolerance);  // toward the mean of 4, 8, 0 and 0

    EXPECT_NEAR(FollowPlayingTime(0, 60, 3), 60 / 3.9, kTolerance);
    // The gap of 1000 counts as 300 at most, while one as small as 0.04 is closed at once.
    EXPECT_NEAR(FollowPlayingTime(1000, 0, 3), 1000 - 300 / 3.9, kTolerance);
    EXPECT_EQ(FollowPlayingTime(10, 10.04, 3), 10.04);
}

TEST(ScaleMotion, AnImpulsePushesTheCircleAndDiesAway) {
    ImpulseFollower follower;
    EXPECT_NEAR(follower.Advance(10, ImpulseFollower::kLevel), 0.32, kTolerance);
    for (int i = 0; i < 200; ++i) follower.Advance(0, ImpulseFollower::kLevel);
    // The remainder is cut to exactly 0, not merely made small, so the circle comes to rest.
    EXPECT_EQ(follower.Advance(0, ImpulseFollower::kLevel), 0);
    EXPECT_NEAR(follower.Advance(-0.2L, ImpulseFollower::kBalance), -0.03, kTolerance);
}

TEST(StraightScales, LinesStandWhereTheAlignmentSays) {
    // At time 0, 20 pixels a second: a long line at y = 20 and a short one at 24.
    MeterRig rig(L"TimeScale", {80, 201});
    auto& settings = rig.Settings<TTimeScaleMeterProperty>();
    settings.SetScaleLineLength(4);
    settings.SetScaleLineLength2(2);
    // Columns 1 and 79 are reached by long and short lines, columns 3 and 77 by long ones only, so
    // the four marks tell side and length at once.
    const auto ends = [&](int y) {
        std::string marks;
        for (const int x : {1, 3, 77, 79}) marks += rig.At({x, y}) == kScale ? '#' : '.';
        return marks;
    };
    // Center comes last because the check of the middle column below relies on it. An unknown
    // alignment draws on both sides.
    const std::tuple<ScaleAlignment, const char*, const char*> cases[] = {
        {ScaleAlignment::LeftOrTop, "##..", "#..."}, {ScaleAlignment::RightOrBottom, "..##", "...#"},
        {ScaleAlignment::BothSides, "####", "#..#"}, {ScaleAlignment{4}, "####", "#..#"},
        {ScaleAlignment::Center, "....", "...."},
    };
    for (const auto& [alignment, longLine, shortLine] : cases) {
        settings.SetScaleAlignmentHorz(alignment);
        rig.Draw();
        EXPECT_EQ(ends(20), longLine);
        EXPECT_EQ(ends(24), shortLine);
    }
    EXPECT_EQ(rig.At({38, 28}), kScale);
    EXPECT_EQ(BoundsOf(rig.Draw(), kGrid), (Rect{0, 93, 80, 107}));
}

TEST(StraightScales, BalanceSlidesLeftWhenTheRightChannelIsLouder) {
    MeterRig rig(L"VUBalance", {401, 40});
    auto& settings = rig.Settings<TVUBalanceMeterProperty>();
    rig.Click({NameText::RestrictSpeed, ValueText::Weakest});
    rig.Click({NameText::ScaleLineStep, L"10"});
    rig.Click({NameText::VUSensitivity, ValueText::SensitivityLow});
    // Reading the settings back shows that the menu click has stored its choice.
    settings.Reload();
    EXPECT_EQ(settings.GetVUSensitivity(), VUSensitivity::Low);

    rig.sound.SetLevels(50, 100);  // 6.02 dB, at 100 pixels a dB
    rig.Draw(60);
    EXPECT_EQ(rig.At({98, 38}), kScale);
    EXPECT_EQ(rig.At({298, 38}), kScale);
    EXPECT_EQ(rig.At({298, 1}), kBlack);
}

// Text that is no number makes value() throw, which ends the test instead of comparing some
// default.
Extended Shared(const wchar_t* name) {
    return ParseNumber(TSorvexInformation::GetSharedValue(name)).value();
}

// The angle is shared as a sine and a cosine under the number of the meter. Reversing the tilt
// changes the sign of the sine alone. The inner block ends the life of the rig, so that the last
// line can check that both names are gone.
TEST(TiltScale, PublishesItsAngleWhileItLives) {
    {
        MeterRig rig(L"VUTiltScale", {200, 200});
        auto& settings = rig.Settings<TVUTiltScaleMeterProperty>();
        rig.Draw();
        EXPECT_EQ(TSorvexInformation::GetSharedValue(L"VTS:S0"), L"0");
        EXPECT_EQ(TSorvexInformation::GetSharedValue(L"VTS:C0"), L"1");

        settings.SetTiltLineAgree90Level(0);
        rig.sound.SetLevels(10, 100);  // 20 dB, 120 degrees
        rig.Draw(200);
        EXPECT_NEAR(Shared(L"VTS:S0"), std::sqrt(0.75), kTolerance);
        EXPECT_NEAR(Shared(L"VTS:C0"), -0.5, kTolerance);

        SetFrameTheme({.width = 6});
        rig.Click({NameText::ReverseTilt});
        rig.Resize({15, 15});  // one pixel inside the frame
        rig.Draw(200);
        EXPECT_NEAR(Shared(L"VTS:S0"), -std::sqrt(0.75), kTolerance);
    }
    EXPECT_EQ(TSorvexInformation::GetSharedValueNames().find(L"VTS"), std::wstring::npos);
}

TEST(TiltScale, LinesKeepToTheirMarginAndTurnClockwise) {
    TVUTiltScaleMeterProperty settings;
    settings.SetScaleAlignmentHorz(ScaleAlignment::Center);
    settings.SetScaleLineLength(10);
    settings.SetScaleLineLength2(5);
    settings.SetUpAndDownLineLength(3);
    settings.SetMarginHorz(150);
    // Paints without a meter, so level and angle apply at once with no motion to settle. A quarter
    // turn about (300, 200) takes the hook pixel (250, 104), which is 50 left and 96 up, to 96
    // right and 50 up, at (396, 150).
    const auto paint = [&](Extended degrees) {
        Bitmap picture({600, 401});
        TiltedScale(settings, picture.Bounds(), -36).Paint(picture, 5, TiltAngle::FromDegrees(degrees), kBlack);
        return picture;
    };

    // 100 pixels a dB; the lines run from 250 to 350 in pieces of 10.
    const Bitmap level = paint(0);
    for (const Point on : {Point{250, 100}, {259, 100}, {250, 104}, {350, 100}, {256, 150}})
        EXPECT_EQ(ColorAt(level, on), kScale) << on.x << "," << on.y;
    for (const Point off : {Point{249, 100}, {260, 100}, {250, 105}, {254, 150}})
        EXPECT_EQ(ColorAt(level, off), kBlack) << off.x << "," << off.y;
    // Upright, the hook at the left end of the line above lies at the top right, pointing left.
    EXPECT_EQ(ColorAt(paint(90), {396, 150}), kScale);
}

TEST(TiltScale, ARisingLevelPushesTheCircleDown) {
    TVUTiltScaleMeterProperty settings;
    settings.SetAccelerationMarker(100);
    Bitmap picture({200, 200});
    AccelerationCircle circle(settings, picture.Bounds());
    // Frames without change let the circle settle first, so that the step to 10 is the only
    // impulse. Its 0.32 dB make 16 pixels, which moves the middle of the circle from 100 to 116.
    for (int i = 0; i < 20; ++i) circle.Advance(0, 0);
    circle.Advance(10, 0);  // 0.32 dB, at 50 pixels a dB
    circle.PaintBody(picture, kBlack);
    EXPECT_EQ(BoundsOf(picture, kGrid), (Rect{71, 87, 130, 146}));
}

TEST(TiltScale, NumbersHaveFifteenDigits) {
    // Rounding to fifteen digits turns a value just below 1 into 1, and trailing zeros are
    // dropped. Small numbers stay in plain notation at 0.000025 but take an exponent at -6.1E-17.
    const std::pair<Extended, const wchar_t*> cases[] = {
        {-0.5L, L"-0.5"},       {2 / 3.0L, L"0.666666666666667"}, {1 - 1e-17L, L"1"},
        {2.5e-5L, L"0.000025"}, {-6.1e-17L, L"-6.1E-17"},         {1200, L"1200"},
    };
    for (const auto& [value, expected] : cases) {
        std::wstring text;
        AppendGeneralNumber(text, value);
        EXPECT_EQ(text, expected);
    }
}

TEST(ScaleMenus, ResetIsOfferedForAveragesOnly) {
    MeterRig rig(L"VUScale", {60, 200});
    // The default mode keeps no average, so the item is disabled until an averaging mode is
    // chosen.
    EXPECT_FALSE(FindItem(rig.Meter().BuildContextMenu(), {ValueText::ResetAverage}).enabled);
    rig.Click({NameText::ScaleMode, ValueText::ScaleModeThreeSecondAverage});
    rig.Click({NameText::ScalePlacement, ValueText::ScaleLeft});
    rig.Click({ValueText::ResetAverage});
    EXPECT_EQ(MeterKey(L"VUScale").ReadInteger(L"VUScaleMode"), 2);
    EXPECT_EQ(MeterKey(L"VUScale").ReadInteger(L"ScaleAlignment Horz"), 1);
}

}  // namespace
}  // namespace sorvex::test
