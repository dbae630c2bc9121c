// The kinds whose geometry has the most corners, under settings that strain it, at every small size.

#include <functional>

#include "engine/drawing/Frame.h"
#include "foundation/SorvexInformation.h"
#include "meters/other/CompressionalScopeMeterProperty.h"
#include "meters/other/balance/SpectrumBalanceMeterProperty.h"
#include "meters/other/bar/FlexibleBarMeterProperty.h"
#include "meters/other/scales/TimeScaleMeterProperty.h"
#include "meters/other/scales/VUBalanceMeterProperty.h"
#include "meters/other/scales/VUScaleMeterProperty.h"
#include "meters/other/scales/VUTiltScaleMeterProperty.h"
#include "meters/other/shape/ShapeMeterProperty.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// Pairs a meter kind with a function that pushes its settings to extremes, and draws each pair at
// every size from 1x1 to 18x18 and at four very long ones. Straining turns a setter for one
// property class into one for the common TMeterProperty, so a single table can hold them all. The
// test builds a fresh rig for each entry, applies the setter through the rig's settings and
// redraws under two frame widths. No pixels are compared: the one check is that the shared value
// err is empty at the end, so its failure does not tell which entry was the cause.
struct Strain {
    const wchar_t* kind;
    std::function<void(TMeterProperty&)> set;
};

// Property must be named at each use, because a lambda gives the compiler no std::function to
// deduce it from.
template <class Property>
Strain Straining(const wchar_t* kind, std::function<void(Property&)> set) {
    // The cast is to a reference, so a kind paired with the wrong property class throws
    // std::bad_cast before its setter runs. The lambda holds its own copy of set, since the
    // parameter is gone by the time the test calls it.
    return {kind, [set](TMeterProperty& settings) { set(dynamic_cast<Property&>(settings)); }};
}

// A kind may stand here more than once, because some choices exclude each other: a bar has one
// draw style at a time, so each style needs its own entry. Each entry gets a new rig and inherits
// nothing from the one before.
const Strain kStrains[] = {
    Straining<TVUScaleMeterProperty>(L"VUScale",
                                     [](auto& s) {
                                         s.SetScaleAlignmentHorz(ScaleAlignment::Center);
                                         // The Tenth step meets a range of 0.1 here and one of 100
                                         // in the TimeScale entry, a thousand times wider.
                                         s.SetScaleOneSideRange(0.1);
                                         s.SetScaleLineStep(ScaleLineStep::Tenth);
                                         s.SetVUScaleMode(VUScaleMode::Change);
                                         s.SetFontSize(60);
                                     }),
    Straining<TVUBalanceMeterProperty>(L"VUBalance",
                                       [](auto& s) {
                                           s.SetScaleAlignmentVert(ScaleAlignment::BothSides);
                                           s.SetScaleLineLength(50);
                                           s.SetScaleOneSideRange(100);
                                       }),
    Straining<TTimeScaleMeterProperty>(L"TimeScale",
                                       [](auto& s) {
                                           s.SetScaleOneSideRange(100);
                                           s.SetScaleLineStep(ScaleLineStep::Tenth);
                                           s.SetPlayingTimeType(TimeScaleType::Remaining);
                                       }),
    Straining<TVUTiltScaleMeterProperty>(L"VUTiltScale",
                                         [](auto& s) {
                                             s.SetTiltLineType(TiltLineType::AcrossMiddle);
                                             s.SetScaleAlignmentHorz(ScaleAlignment::Center);
                                             s.SetScaleLineLength(50);
                                             s.SetScaleLineLength2(20);
                                             s.SetUpAndDownLineLength(20);
                                             s.SetAccelerationCircleSize(20);
                                             s.SetAccelerationMarker(10);
                                             s.SetTiltLineAgree90Level(1);
                                             s.SetCurrentValueLineType(CurrentValueLineType::Chevron);
                                         }),
    Straining<TVUTiltScaleMeterProperty>(L"VUTiltScale",
                                         [](auto& s) {
                                             s.SetScaleAlignmentHorz(ScaleAlignment::BothSides);
                                             s.SetMarginHorz(200);
                                             // Zero is the edge case for code that divides by a
                                             // speed.
                                             s.SetTiltRestrictionSpeed(0);
                                             s.SetBoolValue(Option::ReverseTilt, true);
                                         }),
    Straining<TFlexibleBarMeterProperty>(L"FlexibleBar",
                                         [](auto& s) {
                                             s.SetDrawStyle(BarDrawStyle::BlocksByCount);
                                             s.SetDrawDirection(BarDirection::BottomToTop);
                                             // Fifty blocks have 49 gaps, and at 5 pixels each
                                             // these alone take 245. Of the heights the test uses,
                                             // only 2400 has room for them.
                                             s.SetDrawBlockCount(50);
                                             s.SetDrawBlockInterval(5);
                                             s.SetGradationDir(GradientDirection::Vertical);
                                             // Uses the four codes %D, %P, %B and %R and the
                                             // escaped percent sign in one text, so every
                                             // substitution runs at every size.
                                             s.SetDisplayString(0, L"%D %P %B %R %%");
                                             s.SetDisplayString(1, L"%D");
                                             s.SetColor(ColorSlot::StringDecoration, kRed);
                                             s.SetBoolValue(Option::StringRotation90Degree, true);
                                             s.SetBoolValue(Option::ReverseDrawDir, true);
                                         }),
    Straining<TFlexibleBarMeterProperty>(L"FlexibleBar",
                                         [](auto& s) {
                                             s.SetDrawStyle(BarDrawStyle::BlocksBySize);
                                             s.SetDrawDirection(BarDirection::RightToLeft);
                                             // With BlocksBySize this number is the size of a
                                             // block, not how many there are. Blocks of one pixel
                                             // without gaps mean up to 2400 of them at the longest
                                             // size.
                                             s.SetDrawBlockCount(1);
                                             s.SetDrawBlockInterval(0);
                                             s.SetSource(BarSource::Frequency);
                                             s.SetFrequency(48000);
                                             s.SetDisplayString(0, L"%P%%");
                                             s.SetAlignment(TextAlignment::Right);
                                             s.SetAlignmentVert(VerticalAlignment::Bottom);
                                         }),
    Straining<TSpectrumBalanceMeterProperty>(L"SpectrumBalance",
                                             [](auto& s) {
                                                 s.SetLimitationSamplingRange(true);
                                                 // The ends are only 1 apart, so code that spreads
                                                 // this range over the width has almost nothing to
                                                 // spread.
                                                 s.SetSamplingRange({60, 61});
                                                 s.SetInplantFontType(BitmapFontSize::Large);
                                                 s.SetExpressionRange(50);
                                             }),
    Straining<TSpectrumBalanceMeterProperty>(L"SpectrumBalance", [](auto& s) { s.SetLogAxis(AxisType::Logarithmic); }),
    Straining<TSpectrumBalanceMeterProperty>(L"SpectrumBalance",
                                             [](auto& s) {
                                                 s.SetMeterType(BalanceMeterType::Classic);
                                                 s.SetDisplayType(BalanceDisplayType::Lines);
                                                 // A fade without duration is the edge case for code
                                                 // that takes the elapsed time as a share of the
                                                 // whole.
                                                 s.SetFadeoutTime(0);
                                             }),
    Straining<TCompressionalScopeMeterProperty>(L"CompressionalScope",
                                                [](auto& s) {
                                                    s.SetProcessingMode(DensityMode::Absolute);
                                                    s.SetWaveProcessing(WaveProcessing::Differential);
                                                    s.SetEmphasis(10);
                                                }),
    Straining<TShapeMeterProperty>(L"Shape",
                                   [](auto& s) {
                                       // All 32 bits are set, so no figure that has a bit in the
                                       // mask is left out.
                                       s.SetShapeTypes(ShapeFigures::FromMask(0xFFFFFFFF));
                                       s.SetLineWidth(10);
                                       // A hundred lines of width 10 ask for 1000 pixels each way,
                                       // while the largest of the small sizes has 18.
                                       s.SetLineCountHorz(100);
                                       s.SetLineCountVert(100);
                                       s.SetRoundnessSize(100);
                                       s.SetBrushTypeLine(BrushStyle::Cross);
                                       s.SetBrushTypeFill(BrushStyle::Rising);
                                       s.SetBlinkType(BlinkType::FadeOutAndIn);
                                       s.SetBlinkSpeed(0);
                                       s.SetGradationStep(256);
                                   }),
};

// Each entry draws 2 frame widths x (18 x 18 + 4) sizes x 2 frames = 1312 frames.
TEST(AnySize, StrainedMetersDrawFromOnePixelUp) {
    for (const Strain& strain : kStrains) {
        MeterRig rig(strain.kind, {});
        // Gives the meters a signal, so that they have more to draw than their resting state.
        rig.sound.SetTone(440, 0.1, 0.5);
        auto& settings = rig.Settings<TSizeVariableMeterProperty>();
        // The limits are opened before the first resize. The upper one has to stay above 2400, the
        // longest side used below.
        settings.SetMinSize({0, 0});
        settings.SetMaxSize({3000, 3000});
        strain.set(settings);
        // Sizes from 1 to 18 lie on both sides of 12, twice the wider frame, so the space left
        // within a frame passes through zero.
        for (const int frameWidth : {0, 6}) {
            SetFrameTheme({{24, 186, 160}, frameWidth});
            for (int width = 1; width <= 18; ++width) {
                for (int height = 1; height <= 18; ++height) {
                    rig.Resize({width, height});
                    // The first frame after a resize meets state kept from the previous size, and
                    // the second meets what the first left behind.
                    rig.Draw(2);
                }
            }
            // One side is extreme while the other is small or a single pixel, which strains
            // proportions that the square range above never reaches.
            for (const Size size : {Size{2400, 40}, Size{40, 2400}, Size{2400, 1}, Size{1, 2400}}) {
                rig.Resize(size);
                rig.Draw(2);
            }
        }
    }
    // Read once, after all the entries, so an error recorded by any of them is enough to fail the
    // test.
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"err"), L"");
}

}  // namespace
}  // namespace sorvex::test
