// How a preset frames and places its meters.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "engine/presets/PresetProperty.h"

namespace sorvex {
namespace {

Row FrameColorRow(NameText component, Field field) {
    return {Format(L"{} {}", TSTR::Name(NameText::FrameColor), TSTR::Name(component)),
            TTrackBarControlData{.MaxValue = 240, .Frequency = 240}, std::move(field)};
}

Rows FrameRows() {
    using A = IPropFrameProps;
    return {
        FrameColorRow(NameText::Hue, FIELD(A, FrameColorHue)),
        FrameColorRow(NameText::Luminance, FIELD(A, FrameColorLuminance)),
        FrameColorRow(NameText::Saturation, FIELD(A, FrameColorSaturation)),
        Row(NameText::FrameStyle, Choices({ValueText::FrameSquare, ValueText::FrameRounded}), FIELD(A, FrameStyle)),
        Row(NameText::FrameGradation, ChoiceRange(ValueText::FrameSingleColor, ValueText::FrameHorizontal),
            FIELD(A, FrameGradDir)),
        Row(NameText::FrameWidth, UpDown{1, 10}, FIELD(A, FrameWidth)),
    };
}

Rows SnapGridRows() {
    using A = IPropSnapGrid;
    return {
        Row(NameText::SnapGridHorz, UpDown{5, 100}, SideOf<A>(&A::GetSnapGrid, &A::SetSnapGrid, &Size::width)),
        Row(NameText::SnapGridVert, UpDown{5, 100}, SideOf<A>(&A::GetSnapGrid, &A::SetSnapGrid, &Size::height)),
    };
}

UpDown Spacing() {
    return UpDownFrom(ValueText::EvenSpacing, kAutomaticSpacing, 1000);
}

Rows FixedAlignmentRows() {
    using A = IPropMeterAlignment;
    return {
        Row(NameText::MeterPlacement, ChoiceRange(ValueText::PlacementAutomatic, ValueText::PlacementVertical),
            FIELD(A, Alignment)),
        Row(NameText::SpacingHorz, Spacing(), FIELD(A, SpacingHorz)),
        Row(NameText::SpacingVert, Spacing(), FIELD(A, SpacingVert)),
    };
}

Rows UserAlignmentRows() {
    using A = IPropMeterAlignment2;
    const Field alignment = FIELD(A, Alignment);
    const Gate stacked = IsNot(alignment, UserAlignment::Free);
    const auto placements = Choices({ValueText::PlacementFree, ValueText::PlacementAutomatic,
                                     ValueText::PlacementAutomaticRows, ValueText::PlacementAutomaticColumns});
    const auto rearrangements = ChoiceRange(ValueText::RearrangeCenter, ValueText::RearrangeStretch, {ValueText::None});
    return {
        Row(NameText::MeterPlacement, placements, alignment),
        Row(NameText::RearrangementType, rearrangements, FIELD(A, MeterRearrangementType))
            .Indented()
            .EnabledWhen(std::not_fn(stacked)),
        Row(NameText::SpacingHorz, Spacing(), FIELD(A, SpacingHorz)).Indented().EnabledWhen(stacked),
        Row(NameText::SpacingVert, Spacing(), FIELD(A, SpacingVert)).Indented().EnabledWhen(stacked),
    };
}

}  // namespace

ControllerList PresetControllers() {
    return {
        Table(1, FrameRows(), WhenExtended),
        Table(250, SnapGridRows(), WhenExtended),
        Table(600, FixedAlignmentRows()),
        Table(605, UserAlignmentRows()),
        Table(630,
              Row(NameText::DrawProcessingMode, Choices({ValueText::LowLoad, ValueText::HighFunction}),
                  FIELD(IPropPresetDrawProcessingMode, DrawProcessingMode)),
              WhenExtended),
        Table(710, Row(NameText::ForceResizing, YesNo{}, FIELD(IPropForceResizing, ForceResizing)).ExtendedOnly()),
    };
}

}  // namespace sorvex
