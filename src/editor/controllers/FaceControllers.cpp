// The meters that draw on a face: needles, digital VU and spectrum bars.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "meters/level/faces/DigitalVUMeterProperty.h"
#include "meters/level/faces/NeedleMeterProperty.h"
#include "meters/level/faces/SpectrumBarMeterProperty.h"

namespace sorvex {
namespace {

void AddFaceRow(const Selected<IPropFaceFile>& objects, TValueInfoList& grid) {
    // The list of the first object serves for all of them only because HaveOneFaceKind has to
    // accept the selection before this row is added.
    const auto faces = TDropDownControlData::Storing(TFaceControl::GetFaceList(objects.First().GetFaceKind()));
    Row(NameText::Face, faces, FIELD(IPropFaceFile, Face)).AddTo(grid, objects);
}

// The merge is empty when the kinds differ. Two needle meters therefore get the row, while a
// needle meter selected with a spectrum meter does not, as no list of faces would suit both.
bool HaveOneFaceKind(Selection objects) {
    return !Selected<IPropFaceFile>(objects).Merge(&IPropFaceFile::GetFaceKind).IsEmpty();
}

// A face may rule either of these out, and then sets its value.
Row DigitalVUPatternRow() {
    // When the face rules the pattern out, the row is disabled and not hidden, so the value that
    // the face has set can still be seen.
    return Row(NameText::ColorPattern, Choices({ValueText::PatternStandard, ValueText::Rainbow}),
               FIELD(IPropColorPattern1, ColorPattern))
        .Reloaded()
        .EnabledWhen(Allows(DisabledItem::ColorPattern));
}

Row DigitalVULightingRow() {
    return LightingRow(FIELD(IPropSegmentLightingType1, DisplayType), ValueText::LightingCumulative)
        .Reloaded()
        .EnabledWhen(Allows(DisabledItem::DisplayType));
}

// The peak bar has colours and a pattern of its own, apart from the slots of the meter. It borrows
// from those slots only their defaults.
Rows DigitalVUPeakRows() {
    using A = IPropPeakMeterForDVUProps;
    return Concatenate({
        {
            Header(CaptionText::Peak),
            Row(NameText::Segment1Color, ColorBoxLike(ColorSlot::Segment1), FIELD(A, PeakSegment1Color)),
            Row(NameText::Segment2Color, ColorBoxLike(ColorSlot::Segment2), FIELD(A, PeakSegment2Color)),
        },
        SegmentColorRows(FIELD(A, PeakColorPattern), FIELD(A, PeakColorPassage), FIELD(A, PeakLevelSegment2Color)),
    });
}

Rows SpectrumHoldRows() {
    using A = IPropSpectrumHoldType;
    // The type row and both gates read this one field. No hold disables the time and the speed,
    // and the speed needs the falling type.
    const Field type = FIELD(A, PeakHoldType);
    // The falling speed has one position for each whole stored value, in reverse: position 0
    // stores 4, position 1 stores 3 and position 4 stores 0.
    return {
        HoldTypeRow(type),
        HoldTimeRow(FIELD(A, PeakHoldTime), 50)
            .Indented()
            .EnabledWhen(IsNot(type, SpectrumHoldType::None))
            .ExtendedOnly(),
        Row(NameText::PeakHoldFallingSpeed, TrackBar(0, 4, kSlowToFast), FIELD(A, AttenuationSpeedHold))
            .Scaled(4, 0)
            .Indented()
            .EnabledWhen(Is(type, SpectrumHoldType::Falling))
            .ExtendedOnly(),
    };
}

Rows BandRows() {
    // Each row below receives a copy, as the heading edits the count and each band compares its
    // index with it.
    const Field count = FIELD(IPropPickupFrequencies, NumberOfPickupFrequency);
    Rows rows = PickupHeading(count, kMaxSpectrumBands);
    // Counts from 1, since the caption, the field and the gate all take the same index. Starting
    // at 0 would add a row that is visible at any count and shift the field.
    for (int index = 1; index <= kMaxSpectrumBands; ++index) {
        rows.push_back(PickupRow(index, FIELD(IPropPickupFrequencies, Frequency, index), count));
    }
    return rows;
}

}  // namespace

// Tables with the same number, such as the two at 130, belong to different aspects and keep the
// order given here. HaveOneFaceKind is an extra condition for the face row alone.
ControllerList FaceControllers() {
    return {
        RowController<IPropFaceFile>(2, AddFaceRow, HaveOneFaceKind),
        Table(30, DigitalVUPatternRow()),
        Table(130, DigitalVULightingRow()),
        Table(130, LightingRow(FIELD(IPropSegmentLightingType2, DisplayType), ValueText::LightingTransparent)),
        Table(160, SpeedRow(NameText::NeedleAttenuationSpeed,
                            FIELD(IPropNeedleAttenuationSpeed, AttenuationSpeedAnalyze), 200, 10)),
        Table(161, SpeedRow(NameText::HoldNeedleAttenuationSpeed,
                            FIELD(IPropNeedleAttenuationSpeedForHold, AttenuationSpeedHold), 50, 0)),
        Table(170,
              SpeedRow(NameText::AnalyzeAttenuationSpeed, FIELD(IPropSpectrumAttenuationSpeed, AttenuationSpeedAnalyze),
                       20, 0),
              WhenExtended),
        Table(210, NeedleThicknessRow(FIELD(IPropNeedleThickness, NeedleThickness))),
        Table(255, SpectrumHoldRows()),
        Table(800, BandRows()),
        Table(810, DigitalVUPeakRows(), WhenExtended),
    };
}

}  // namespace sorvex
