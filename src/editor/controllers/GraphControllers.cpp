// The scrolling graphs and the piano roll.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "meters/level/FrequencyGraphMeterProperty.h"
#include "meters/level/PeakVUGraphMeterProperty.h"
#include "meters/level/PianoRollGraphMeterProperty.h"

namespace sorvex {
namespace {

template <class A>
Row LowerLimitRow() {
    return {NameText::IndicationLowerLimit, UpDownIn(CaptionText::Decibel, A::kLowestLimit, A::kHighestLimit),
            FIELD(A, IndicationLowerLimit)};
}

Rows DisplayLevelRows() {
    using A = IPropDisplayLevelProperty;
    const auto flag = [](DisplayLevel level) { return FlagOf<A>(&A::GetDisplayLevels, &A::SetDisplayLevels, level); };
    return {
        Label(CaptionText::ValuesShown),
        Row(NameText::PeakValue, YesNo{}, flag(DisplayLevel::Peak)).Indented(),
        Row(NameText::VUValue, YesNo{}, flag(DisplayLevel::VU)).Indented(),
    };
}

Rows CurveRows() {
    using A = IPropFrequencyGraphData;
    const Field count = FIELD(A, NumberOfPickupFrequency);
    const TColorBoxControlData box{.DefaultColorColor = MakeColor(0, 255, 0)};
    Rows rows = PickupHeading(count, kGraphPickupCount);
    for (int index = 1; index <= kGraphPickupCount; ++index) {
        rows.push_back(PickupRow(index, FIELD(A, Frequency, index), count));
        rows.emplace_back(Format(L"{}{}", TSTR::Name(NameText::NumberedColor), index), box,
                          FIELD(A, FrequencyColor, index))
            .Indented()
            .VisibleWhen(IsAtLeast(count, index));
    }
    return rows;
}

Rows NoteColorRows() {
    const Field pattern = FIELD(IPropColorPattern4, ColorPattern);
    return {
        Row(NameText::ColorPattern, ChoiceRange(ValueText::PatternStandard1, ValueText::PatternKeyLightToSpecified),
            pattern),
        Row(NameText::SpecifiedColor, ColorBox(MakeColor(0, 0, 255)), FIELD(IPropColorPattern4, SpecifiedColor))
            .Indented()
            .EnabledWhen(Is(pattern, PianoRollPattern::KeyLightToSpecified)),
    };
}

void AddOctaveRows(const Selected<IPropDisplayOctave>& objects, TValueInfoList& grid) {
    using A = IPropDisplayOctave;
    const PlacedRow begin = Row(NameText::OctaveBegin, UpDown{2, 10}, FIELD(A, OctaveBegin)).AddTo(grid, objects);
    Couple(begin, Row(NameText::OctaveEnd, UpDown{2, 10}, FIELD(A, OctaveEnd)).AddTo(grid, objects));
}

Rows KeyboardRows() {
    const Field size = FIELD(IPropKeyboardSize, KeyboardSize);
    return {
        Row(NameText::KeyboardSize,
            ChoiceRange(ValueText::KeyboardSmallest, ValueText::KeyboardLargest, {ValueText::Automatic}), size),
        Row(NameText::AutoAdjustHeight, YesNo{}, FIELD(IPropKeyboardSize, AutoAdjustHeight))
            .Indented()
            .EnabledWhen(IsNot(size, KeyboardSize::Automatic))
            .ExtendedOnly(),
    };
}

Rows ThresholdRows() {
    using A = IPropThreshold;
    constexpr int kLimit = kThresholdLimitDB;
    const Field type = FIELD(A, ThresholdType);
    return {
        Row(NameText::ThresholdType, ChoiceRange(ValueText::ThresholdAutomatic, ValueText::ThresholdAbsolute), type),
        Row(NameText::ThresholdAverageTime, UpDownIn(CaptionText::Milliseconds, 0, 500, 50),
            FIELD(A, ThresholdAverageCalcTime))
            .Indented()
            .EnabledWhen(Is(type, ThresholdType::Automatic))
            .ExtendedOnly(),
        Row(NameText::Threshold, LevelEdit(CaptionText::Decibel, -kLimit, kLimit), FIELD(A, Threshold)),
        Row(NameText::OnlyIndicationOctave, YesNo{}, FIELD(A, OnlyIndicationOctave)).Indented().ExtendedOnly(),
        Row(NameText::ShowOctaveLabel, YesNo{}, FIELD(A, ShowOctaveLabel)),
    };
}

Rows AutoReferenceRows() {
    return {
        Header(L""),
        Row(NameText::AutoReferenceAdjustment, UpDown{1, 100},
            FIELD(IPropSpecialPianoRollGraph, PeakAverageRelativityAdjustValue)),
    };
}

}  // namespace

ControllerList GraphControllers() {
    return {
        Table(30, NoteColorRows()),
        Table(70, Row(NameText::GradationSteps, UpDown{1, 128}, FIELD(IPropDisplayGradation, DisplayGradation))),
        Table(250, Row(NameText::UpdateInterval, UpDown{1, 10}, FIELD(IPropUpdateInterval, UpdateInterval)),
              WhenExtended),
        Table(270, DisplayLevelRows()),
        Table(280, LowerLimitRow<IPropIndicationRange>()),
        Table(280, LowerLimitRow<IPropIndication2Range>()),
        RowController<IPropDisplayOctave>(281, AddOctaveRows),
        Table(282, KeyboardRows()),
        Table(283, ThresholdRows()),
        Table(284, Row(NameText::LevelSize, UpDown{1, 10}, FIELD(IPropGraphLevelWidth, GraphLevelWidth)), WhenExtended),
        Table(285, Row(NameText::SeparatorInterval, UpDown{10, 30}, FIELD(IPropVertLineInterval, VertLineInterval)),
              WhenExtended),
        Table(801, CurveRows()),
        Table(990, AutoReferenceRows()),
    };
}

}  // namespace sorvex
