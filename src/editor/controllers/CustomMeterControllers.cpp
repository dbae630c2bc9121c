// The parts that a custom face may hold. Each is listed while the face of every selected meter has it.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "meters/other/custom/CustomAspects.h"

namespace sorvex {
namespace {

// The whole list hangs on one condition, so a header passed in with its rows is hidden with them.
Rows Part(DisabledItem part, Rows rows) {
    return AllVisibleWhen(Allows(part), std::move(rows));
}

// The rows are indented before the label is put in front, which leaves the label one level further
// out. It joins the list before the condition is set, so it is never shown without its part.
Rows LabelledPart(DisabledItem part, CaptionText label, Rows rows) {
    for (Row& row : rows) row.Indented();
    return Part(part, Concatenate({{Label(label)}, std::move(rows)}));
}

// Asks about the two parts separately, each for the whole selection. If one selected face has only
// bars and another only needles, neither part is allowed by all of them, and the answer is false.
bool HavePeakMeter(Selection objects) {
    return Allows(DisabledItem::PeakBars)(objects) || Allows(DisabledItem::PeakNeedles)(objects);
}

Rows PeakRows() {
    using A = IPropPeakMeterProps;
    const Rows bars{
        LightingRow(FIELD(A, PEAKDisplayType), ValueText::LightingCumulative),
        HoldTimeRow(FIELD(A, PEAKPeakHoldTime), 100),
    };
    // Both speeds are stored as values that fall as the speed rises, hence the larger limit first:
    // the needle runs from 200 down to 10, the hold needle from 50 down to 0.
    const Rows needles{
        Row(NameText::NeedleColor, ColorBoxLike(ColorSlot::Needle), FIELD(A, APKNeedleColorAnalyze)),
        Row(NameText::PeakHoldNeedleColor, ColorBoxLike(ColorSlot::PeakHoldNeedle), FIELD(A, APKNeedleColorHold)),
        NeedleThicknessRow(FIELD(A, APKNeedleThickness)),
        SpeedRow(NameText::NeedleAttenuationSpeed, FIELD(A, APKAttenuationSpeedAnalyze), 200, 10),
        SpeedRow(NameText::HoldNeedleAttenuationSpeed, FIELD(A, APKAttenuationSpeedHold), 50, 0),
        HoldTimeRow(FIELD(A, APKPeakHoldTime), 100),
    };
    // The header belongs to neither part alone, so it carries its own condition. Without that it
    // would remain above an empty group.
    return Concatenate({
        {Header(CaptionText::Peak).VisibleWhen(HavePeakMeter)},
        LabelledPart(DisabledItem::PeakBars, CaptionText::SegmentType, bars),
        LabelledPart(DisabledItem::PeakNeedles, CaptionText::NeedleType, needles),
    });
}

Rows VURows() {
    using A = IPropVUMeterProps;
    // These rows apply to bars and needles alike and have an item of their own that can rule them
    // out. The header goes with them and not with the two parts below.
    const Rows shared{
        Header(CaptionText::VUMeterGroup),
        SensitivityRow(FIELD(A, VUSensitivity)),
        ZeroVURow(FIELD(A, DBFSAt0VU)),
    };
    const Rows bars{
        LightingRow(FIELD(A, DVUDisplayType), ValueText::LightingCumulative),
        FadeoutRow(FIELD(A, DVUFadeoutTime), 20),
    };
    // The box takes its default from the needle slot, but the colour is a setting of this part and
    // is stored apart from that slot.
    const Rows needles{
        Row(NameText::NeedleColor, ColorBoxLike(ColorSlot::Needle), FIELD(A, AVUNeedleColor)),
        NeedleThicknessRow(FIELD(A, AVUNeedleThickness)),
    };
    return Concatenate({
        Part(DisabledItem::SharedVU, shared),
        LabelledPart(DisabledItem::DigitalVU, CaptionText::SegmentType, bars),
        LabelledPart(DisabledItem::VUNeedles, CaptionText::NeedleType, needles),
    });
}

Rows SpectrumRows() {
    using A = IPropSpectrumBarMeterProps;
    // Shared by the type row and by both gates, so that choosing a type decides which of the rows
    // below can be edited.
    const Field holdType = FIELD(A, SPBPeakHoldType);
    // The falling type enables both the hold time and the falling speed, no hold disables both,
    // and any other type leaves only the time. The hold time does not go through HoldTimeRow,
    // whose lowest position would read as no hold although the type already says so.
    return {
        Header(CaptionText::SpectrumBarGroup),
        LightingRow(FIELD(A, SPBDisplayType), ValueText::LightingTransparent),
        SpeedRow(NameText::AnalyzeAttenuationSpeed, FIELD(A, SPBAttenuationSpeedAnalyze), 20, 0),
        HoldTypeRow(holdType),
        Row(NameText::PeakHoldTime, TrackBar(0, 10, kShortToLong), FIELD(A, SPBPeakHoldTime))
            .Scaled(0, 50)
            .Indented()
            .EnabledWhen(IsNot(holdType, SpectrumHoldType::None)),
        SpeedRow(NameText::PeakHoldFallingSpeed, FIELD(A, SPBAttenuationSpeedHold), 4, 0)
            .Indented()
            .EnabledWhen(Is(holdType, SpectrumHoldType::Falling)),
    };
}

// The position in the list is stored, so elapsed time is 0 and remaining time is 1. Reordering the
// items would change what saved settings mean.
Rows PlayingTimeRows() {
    return {
        Header(CaptionText::PlayingTimeDisplay),
        Row(NameText::DisplayType, Choices({ValueText::ElapsedTime, ValueText::RemainingTime}),
            FIELD(IPropPlayingTimeType, Play7SegMode)),
    };
}

Rows ElapsedTimeRows() {
    return {
        Header(CaptionText::ElapsedTimeDisplay),
        Row(NameText::DisplayType, Choices({ValueText::ElapsedThisRun, ValueText::ElapsedInTotal}),
            FIELD(IPropElapseTimeType, Elapse7SegMode)),
    };
}

}  // namespace

// The first two tables set conditions inside, because their parts can be ruled out one by one. The
// other three are a single part each and are wrapped as a whole, header included.
ControllerList CustomMeterControllers() {
    return {
        Table(820, PeakRows()),
        Table(830, VURows()),
        Table(840, Part(DisabledItem::SpectrumBars, SpectrumRows())),
        Table(850, Part(DisabledItem::PlayingTime, PlayingTimeRows())),
        Table(860, Part(DisabledItem::ElapsedTime, ElapsedTimeRows())),
    };
}

}  // namespace sorvex
