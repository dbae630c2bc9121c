// The moving scales.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "meters/other/scales/TimeScaleMeterProperty.h"
#include "meters/other/scales/VUBalanceMeterProperty.h"
#include "meters/other/scales/VUTiltScaleMeterProperty.h"

namespace sorvex {
namespace {

// A cleared entry is stored as 1, so the refusal of empty values in Write never applies to this
// row. Being Corrected, the row also reads the field back after a change and shows what the
// objects kept.
Row RangeRow() {
    constexpr int kLeast = 1;
    const TextEdit edit{.MaxLength = 4, .Numerical = true, .MinValue = kLeast, .MaxValue = 10};
    return Row(NameText::ScaleRange, edit, FIELD(IPropScaleOneSideRange, ScaleOneSideRange))
        .Corrected([](const Variant& entry) { return entry.IsEmpty() ? Variant(kLeast) : entry; });
}

// The four fields belong to one aspect, so the table appears for objects that have it and for no
// others.
Rows LineRows() {
    using A = IPropScaleLine;
    TDropDownControlData steps;
    // The items are whole numbers of tenths: a step of 5 is listed as 5, not as 0.5.
    for (const int tenths : kScaleLineStepTenths) steps.Items.push_back(std::to_wstring(tenths));
    return {
        Row(NameText::ScaleLineLength, UpDownFrom(ValueText::None, 0, 50), FIELD(A, ScaleLineLength)),
        Row(NameText::ScaleLineLength2, UpDown{0, 50}, FIELD(A, ScaleLineLength2)),
        Row(NameText::ScaleLineStep, steps, FIELD(A, ScaleLineStep)),
        Row(NameText::ScaleLineWidth, UpDown{1, 3}, FIELD(A, ScaleLineWidth)),
    };
}

// ChoiceRange names just the two ends of a list, so the order of the ValueText enumerators
// matters: one inserted between ValueLineType1 and ValueLineType4 would fall inside the list.
// Choices, by contrast, spells out its entries.
Rows TiltRows() {
    using A = IPropVUTiltScale;
    const std::wstring& none = TSTR::Value(ValueText::None);
    return {
        Row(NameText::LevelAt90Degrees, UpDownIn(CaptionText::Decibel, 5, 30), FIELD(A, TiltLineAgree90Level)),
        Row(NameText::TiltLineType, Choices({ValueText::TiltBothEnds, ValueText::TiltCenter}), FIELD(A, TiltLineType)),
        Row(NameText::AccelerationCircleSize, TrackBar(0, 20, {CaptionText::Small, CaptionText::Large}, none),
            FIELD(A, AccelerationCircleSize)),
        Row(NameText::DashedBelow0dB, YesNo{}, FIELD(A, DotAtLessthan0dB)),
        Row(NameText::CenterMark, YesNo{}, FIELD(A, ShowCenterMark)),
        Row(NameText::AccelerationConnectLine, YesNo{}, FIELD(A, ShowAcCircleConnectLine)),
        Row(NameText::AccelerationTrail, TrackBar(0, 10, kFewToMany, none), FIELD(A, AccelerationMarker)),
        Row(NameText::CurrentValueLineType, ChoiceRange(ValueText::ValueLineType1, ValueText::ValueLineType4),
            FIELD(A, CurrentValueLineType)),
        Row(NameText::UpAndDownLineLength, UpDown{0, 20}, FIELD(A, UpAndDownLineLength)),
    };
}

}  // namespace

ControllerList ScaleControllers() {
    // ScaleCenter opens the first range but has to be passed separately to the second, which runs
    // from ScaleTop to ScaleTopAndBottom.
    const auto across = ChoiceRange(ValueText::ScaleCenter, ValueText::ScaleLeftAndRight);
    const auto upright = ChoiceRange(ValueText::ScaleTop, ValueText::ScaleTopAndBottom, {ValueText::ScaleCenter});
    const auto restriction = StrengthBar(0, kStrongestRestriction);
    // The first number sorts the rows among those of all controllers, so moving an entry within
    // this list alone does not move its row. 293 and 294 share a caption but test different
    // aspects, and a selection that has both gets both rows. WhenExtended is here the gate of the
    // table: while the extended settings are off, the controller declines the selection and its
    // rows are not created. Switching them on therefore shows nothing until the controllers are
    // asked again.
    return {
        Table(291, RangeRow()),
        Table(292, LineRows()),
        Table(293, Row(NameText::ScalePlacement, across, FIELD(IPropScaleHorzAlignment, ScaleAlignmentHorz))),
        Table(294, Row(NameText::ScalePlacement, upright, FIELD(IPropScaleVertAlignment, ScaleAlignmentVert))),
        Table(296, Row(NameText::ScaleMode, ChoiceRange(ValueText::ScaleModeStandard, ValueText::ScaleModeChange),
                       FIELD(IPropVUScaleMode, VUScaleMode))),
        Table(297, Row(L"時間タイプ", Choices({ValueText::ElapsedTime, ValueText::RemainingTime}),
                       FIELD(IPropPlayingTimeType2, PlayingTimeType))),
        Table(298, Row(NameText::RestrictSpeed, restriction, FIELD(IPropRestrictionSpeed, RestrictionSpeed)),
              WhenExtended),
        Table(299,
              Row(NameText::RestrictTiltSpeed, restriction, FIELD(IPropRestrictionSpeedForTilt, TiltRestrictionSpeed)),
              WhenExtended),
        Table(300, TiltRows(), WhenExtended),
        Table(301, Row(NameText::MarginHorz, UpDown{0, 200}, FIELD(IPropHorizontalMargin, MarginHorz)), WhenExtended),
    };
}

}  // namespace sorvex
