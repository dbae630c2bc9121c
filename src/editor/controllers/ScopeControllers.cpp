// The scopes and the spectrum balance.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "meters/level/WaveScopeMeterProperty.h"
#include "meters/level/XYScopeMeterProperty.h"
#include "meters/other/CompressionalScopeMeterProperty.h"
#include "meters/other/balance/SpectrumBalanceMeterProperty.h"

namespace sorvex {
namespace {

// The first row steers the others. A change of the pattern refreshes the grid, and the gates then
// read the field anew: Gradation enables the two colour rows, a rainbow pattern enables the two
// luminance rows, and a single colour leaves all four disabled. The luminance rows are also hidden
// while the extended settings are off, whatever the pattern.
Rows LocusColorRows() {
    using A = IPropColorPattern3;
    const Field pattern = FIELD(A, ColorPattern);
    const Gate gradation = Is(pattern, LocusPattern::Gradation);
    const Gate rainbow = Is(pattern, LocusPattern::RainbowByAngle, LocusPattern::RainbowByDistance);
    TTrackBarControlData luminance = TrackBar(0, 240, kDarkToBright);
    // 240 / 24 divides the bar into ten equal parts.
    luminance.Frequency = 24;
    return {
        Row(NameText::ColorPattern,
            Choices({ValueText::SingleColor, ValueText::Gradation, ValueText::RainbowByAngle,
                     ValueText::RainbowByDistance}),
            pattern),
        Row(NameText::Locus2Color, ColorBox(0x0039FF), FIELD(A, ColorLocus2)).Indented().EnabledWhen(gradation),
        PassageColorRow(FIELD(A, ColorPassage)).EnabledWhen(gradation),
        Row(NameText::LuminanceCenter, luminance, FIELD(A, LuminanceCenter))
            .Indented()
            .EnabledWhen(rainbow)
            .ExtendedOnly(),
        Row(NameText::LuminanceOuter, luminance, FIELD(A, LuminanceOuter))
            .Indented()
            .EnabledWhen(rainbow)
            .ExtendedOnly(),
    };
}

// The bar runs from few to many samples, against the direction of the stored density, so Scaled
// names the sparsest end first. If the ends were 1 and 8, a stored 8 would show as 1 and a stored
// 3 as 6, and moving the bar to 6 would store 3 again. Swapping the arguments of Scaled would
// leave the captions at the wrong ends.
Row SamplingDensityRow() {
    return Row(NameText::SampleCount, TrackBar(kDensestSampling, kSparsestSampling, kFewToMany),
               FIELD(IPropXYSamplingDensity, SamplingDensity))
        .Scaled(kSparsestSampling, kDensestSampling);
}

// Each of the two can undo the other, and so can the scale.
Rows RatioAndRotationRows() {
    using A = IPropAspectRatioAndDegree;
    // Without Reloaded, the row that was not touched would go on showing its old value after the
    // object had reset it.
    return {
        Row(NameText::AspectRatio, Choices({ValueText::AspectEqual, ValueText::AspectFree}), FIELD(A, AspectRatio))
            .Reloaded(),
        Row(NameText::Rotation45Degree, YesNo{}, FIELD(A, Rotation45Degree)).Reloaded(),
    };
}

// The sweep time counts tenths, so 1 to 6000 means 0.1 to 600 seconds. DrawnAs changes the text
// alone, and the number reaches the field as it is. The sweep time is disabled in Snapshot mode,
// while the fade-out time is enabled in Trace mode only.
Rows SweepRows() {
    using A = IPropWaveScopeProcessingMode;
    const Field mode = FIELD(A, ProcessingMode);
    return {
        Row(NameText::OperatingMode, ChoiceRange(ValueText::Snapshot, ValueText::Roll), mode),
        Row(NameText::SweepTime, UpDown{1, 6000}, FIELD(A, SweepTime))
            .DrawnAs(TenthsAsSeconds)
            .Indented()
            .EnabledWhen(IsNot(mode, WaveScopeMode::Snapshot)),
        Row(NameText::FadeoutTime, TrackBar(0, 60, kSlowToFast, TSTR::Caption(CaptionText::NoFadeOut)),
            FIELD(A, FadeoutTime))
            .Indented()
            .EnabledWhen(Is(mode, WaveScopeMode::Trace)),
    };
}

}  // namespace

ControllerList ScopeControllers() {
    const UpDown percent{.MinValue = 50, .MaxValue = 100, .Increment = 5, .Suffix = L"%"};
    // The two tables numbered 50 share a caption but belong to different aspects with different
    // choices. In 91 the row is ExtendedOnly, unlike a table gated by WhenExtended: the controller
    // accepts the objects either way, and the row is hidden or shown at a refresh.
    return {
        Table(30, LocusColorRows()),
        Table(50, Row(NameText::DisplayType, ChoiceRange(ValueText::Dots, ValueText::SingleColorVectors),
                      FIELD(IPropXYDisplayType, DisplayType))),
        Table(50, Row(NameText::DisplayType, Choices({ValueText::Dots, ValueText::Lines, ValueText::Bars}),
                      FIELD(IPropSpectrumBalanceDisplayType, DisplayType))),
        Table(90, SweepRows()),
        Table(91, Row(NameText::WaveProcessing, Choices({ValueText::WaveStandard, ValueText::WaveDifferential}),
                      FIELD(IPropWaveScopeWaveProcessing, WaveProcessing))
                      .ExtendedOnly()),
        Table(92, Row(NameText::OperatingMode, Choices({ValueText::ModeStandard, ValueText::ModeAbsolute}),
                      FIELD(IPropCompressionalScopeProcessingMode, ProcessingMode))),
        Table(262, SamplingDensityRow()),
        Table(370, Row(NameText::ExpressionRange, percent, FIELD(IPropExpressionRange, ExpressionRange))),
        Table(391, RatioAndRotationRows()),
    };
}

}  // namespace sorvex
