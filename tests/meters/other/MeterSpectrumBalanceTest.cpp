#include "meters/other/balance/MeterSpectrumBalance.h"

#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// Bins of 20 Hz, and 70 rings of one bin each from 1000 Hz, around (80, 99) from a radius of 10.
class SpectrumBalance : public testing::Test {
protected:
    SpectrumBalance() {
        SetSampleRate(40960);
        settings.SetBoolValue(Option::ShowScale, false);
        settings.SetBoolValue(Option::ShowGrid, false);
        settings.SetLogAxis(AxisType::Linear);
        settings.SetLimitationSamplingRange(true);
        settings.SetSamplingRange({1010, 2410});
        settings.SetColorPattern(IntensityPattern::SpecifiedToBackground);
        settings.SetFadeoutTime(0);
    }

    static void SetSampleRate(int rate) { TMediaInformation::SetMediaInfo(2, rate, {}, {}, {}); }

    // Where the marks of a sound of 2000 Hz lie.
    Rect Draw(std::uint8_t left, std::uint8_t right) {
        rig.sound.Block().frequency[kLeft][97] = left;
        rig.sound.Block().frequency[kRight][97] = right;
        return BoundsOf(rig.Draw(), kRed);
    }

    MeterRig rig{L"SpectrumBalance", {161, 100}};
    TSpectrumBalanceMeterProperty& settings = rig.Settings<TSpectrumBalanceMeterProperty>();
};

TEST_F(SpectrumBalance, ADotLeansOnItsRings) {
    // A limited range shows each bin on its own ring and on the next: radii 60 and 61.
    EXPECT_EQ(Draw(240, 240), (Rect{80, 38, 81, 40}));
    EXPECT_EQ(Draw(240, 0), (Rect{19, 99, 21, 100}));
    EXPECT_EQ(Draw(120, 240), (Rect{122, 56, 124, 58}));
    settings.SetExpressionRange(0);
    EXPECT_EQ(Draw(0, 240), (Rect{140, 99, 142, 100}));
    rig.Click({NameText::ExpressionRange, L"50%"});
    EXPECT_TRUE(Draw(240, 0).IsEmpty());

    settings.SetEmphasis(48);
    EXPECT_EQ(Draw(1, 1), (Rect{80, 38, 81, 40}));
}

TEST_F(SpectrumBalance, FadesAndFollowsTheSampleRate) {
    settings.SetFadeoutTime(15);
    Draw(240, 240);
    Draw(0, 0);
    EXPECT_EQ(rig.At({80, 39}), Color{240});
    SetSampleRate(30720);  // the bin now begins at 1500 Hz
    EXPECT_EQ(Draw(240, 240), (Rect{80, 63, 81, 65}));
}

TEST_F(SpectrumBalance, ClassicRowsStandOffTheCenterLine) {
    rig.Click({NameText::MeterType, ValueText::MeterTypeClassic});
    rig.Resize({161, 70});
    EXPECT_EQ(Draw(240, 120), (Rect{40, 19, 41, 20}));
    rig.Click({NameText::DisplayType, ValueText::Bars});
    EXPECT_EQ(Draw(120, 240), (Rect{80, 19, 120, 20}));
    SetSampleRate(100);
    EXPECT_TRUE(Draw(120, 240).IsEmpty());

    // Unknown types draw dots in the standard colours.
    SetSampleRate(40960);
    settings.SetDisplayType(BalanceDisplayType{3});
    settings.SetColorPattern(IntensityPattern{4});
    rig.sound.Block().frequency[kLeft][97] = 240;
    rig.sound.Block().frequency[kRight][97] = 120;
    EXPECT_EQ(BoundsOf(rig.Draw(), GetRainbowColorFromBlack(256, 255)), (Rect{40, 19, 41, 20}));
}

TEST_F(SpectrumBalance, TheWholeSpectrumShowsEachBinOnceAndItsWalkEnds) {
    const FrequencyAxis whole{60, 20480, true};
    const auto rings = RingWalk{whole, 100, false}.From(0, -1);
    EXPECT_EQ(rings.size(), 100u);
    int next = 0;
    for (const BalanceRing& ring : rings) EXPECT_EQ(ring.firstBin, std::exchange(next, ring.lastBin + 1));
    EXPECT_GT(next, 950);

    EXPECT_LE((RingWalk{whole, 4000, false}.From(0, -1).size()), 1024u);
    EXPECT_EQ((RingWalk{{60, 60, true}, 100, false}.From(0, -1).size()), 1u);
}

TEST_F(SpectrumBalance, ADragIsSavedWhereverItEnds) {
    rig.Draw();
    rig.Mouse(WM_LBUTTONDOWN, {50, 50}, MK_LBUTTON);
    rig.Mouse(WM_MOUSEMOVE, {50, 60}, MK_LBUTTON);
    // Away from the meter the range stands, and it goes on from where it stood.
    EXPECT_EQ(rig.Mouse(WM_MOUSEMOVE, {50, 400}, MK_LBUTTON), Handling::PassedOn);
    rig.Mouse(WM_MOUSEMOVE, {50, 70}, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(rig.Mouse(WM_LBUTTONUP, {500, 500}), Handling::Taken);
    EXPECT_EQ(MeterKey(L"SpectrumBalance").ReadInteger(L"SamplingRange Begin"), 1210);
    EXPECT_EQ(MeterKey(L"SpectrumBalance").ReadInteger(L"SamplingRange End"), 2510);
    EXPECT_EQ(TCustomMeter::GetCaptureMeter(), nullptr);
}

}  // namespace
}  // namespace sorvex::test
