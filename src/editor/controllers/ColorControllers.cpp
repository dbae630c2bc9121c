// The colour slots, and the ways of colouring that several kinds share.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "foundation/aspects/ColorAspects.h"

namespace sorvex {
namespace {

Row ColorSlotRow(ColorSlot slot, ColorChoices choices) {
    // Runs at each refresh, because the default belongs to the selected objects and not to the
    // slot alone. When their defaults differ the merge is empty, and the box gets kNoColor instead
    // of the default of one of them.
    const auto showDefault = [slot](TValueInfo& row, Selection objects) {
        const Variant shared = Selected<IPropColors>(objects).Merge(&IPropColors::GetDefaultColor, slot);
        row.Data<TColorBoxControlData>().DefaultColorColor = shared.IsEmpty() ? kNoColor : shared.As<Color>();
    };
    // The field works on the stored colour, while the default reaches the box separately through
    // showDefault.
    Row row(ColorSlotCaption(slot), TColorBoxControlData{choices},
            FieldOf<IPropColors>(&IPropColors::GetStoredColor, &IPropColors::SetColor, slot));
    if (slot == ColorSlot::SnapGrid || slot == ColorSlot::SnapSide) row.ExtendedOnly();
    return row.AtRefresh(showDefault);
}

// The slots that all objects have, with the same choices.
void AddColorSlotRows(const Selected<IPropColors>& objects, TValueInfoList& grid) {
    for (int index = 0; index < kColorSlotCount; ++index) {
        const auto slot = static_cast<ColorSlot>(index);
        // The first object sets the choices that the others are compared with. If it lacks the
        // slot itself, this value goes unused, since hasSlot is asked about the first object too.
        const ColorChoices choices = objects.First().GetColorFlag(slot);
        const auto hasSlot = [&](const IPropColors& object) {
            return object.GetColorSet().Has(slot) && object.GetColorFlag(slot) == choices;
        };
        // One object without the slot, or with other choices for it, removes the row for the whole
        // selection. A box could not offer one list of choices that suits them all.
        if (std::ranges::all_of(objects, hasSlot)) ColorSlotRow(slot, choices).AddTo(grid, objects);
    }
}

Rows SegmentRows() {
    using A = IPropSegment1_2Color;
    return SegmentColorRows(FIELD(A, ColorPattern), FIELD(A, ColorPassage), FIELD(A, LevelSegment2Color));
}

// The stored direction counts from 1 and the list from 0, so the two conversions must stay
// inverse: item 0, vertical, is stored as 1, and item 1, horizontal, as 2.
Rows GradationRows() {
    using A = IPropGradationColor;
    return {
        Label(NameText::Gradation),
        PassageColorRow(FIELD(A, ColorPassage)),
        Row(NameText::Direction, Choices({ValueText::GradationVertical, ValueText::GradationHorizontal}),
            FIELD(A, GradationDir))
            .Converted([](const Variant& direction) { return direction.AsInteger() - 1; },
                       [](const Variant& item) { return item.AsInteger() + 1; })
            .Indented(),
        Row(NameText::GradationSteps, UpDown{1, 256}, FIELD(A, GradationStep)).Indented(),
    };
}

// The colour can be edited only for the two patterns that run through the specified colour. The
// gate reads the same field as the pattern row above it.
Rows IntensityRows() {
    using enum IntensityPattern;
    const Field pattern = FIELD(IPropColorPattern2, ColorPattern);
    return {
        Row(NameText::ColorPattern,
            ChoiceRange(ValueText::PatternStandard, ValueText::PatternWhiteToSpecifiedToBackground), pattern),
        Row(NameText::SpecifiedColor, ColorBox(kRed), FIELD(IPropColorPattern2, SpecifiedColor))
            .Indented()
            .EnabledWhen(Is(pattern, SpecifiedToBackground, WhiteToSpecifiedToBackground)),
    };
}

Rows ArbitraryColorRows() {
    Rows rows{Header(NameText::ArbitraryColors)};
    // The index counts from 0 for the field and the table of defaults, and from 1 in the caption:
    // the row numbered 16 edits index 15.
    for (int index = 0; index < kArbitraryColorCount; ++index) {
        rows.emplace_back(Format(L"{}{}", TSTR::Name(NameText::NumberedColor), index + 1),
                          ColorBox(TArbitraryColor16PropInfo[index]),
                          FIELD(IPropArbitraryColor16, ArbitraryColor, index));
    }
    // The header is part of the list by now, so it disappears together with its rows.
    return AllVisibleWhen(Allows(DisabledItem::ArbitraryColors), std::move(rows));
}

Rows ColorShiftRows() {
    using A = IPropHLSShiftSetting;
    return {
        Header(CaptionText::RightChannelColorShift),
        Row(NameText::Hue, UpDown{-240, 240}, FIELD(A, ShiftHue)),
        Row(NameText::Luminance, UpDown{-100, 100}, FIELD(A, ShiftLuminance)),
        Row(NameText::Saturation, UpDown{-100, 100}, FIELD(A, ShiftSaturation)),
    };
}

}  // namespace

ControllerList ColorControllers() {
    // The three tables numbered 30 edit different aspects. Equal numbers keep the order of this
    // list, because AllControllers sorts stably.
    return {
        RowController<IPropColors>(20, AddColorSlotRows),
        Table(30, SegmentRows()),
        Table(30, GradationRows()),
        Table(30, IntensityRows()),
        Table(40,
              Row(NameText::LightsOutColorAdjustment, TrackBar(0, 20, kDarkToBright),
                  FIELD(IPropLightsOutColorAdjustment, LightsOutColorAdjustment)),
              WhenExtended),
        Table(870, ArbitraryColorRows()),
        Table(980, ColorShiftRows(), WhenExtended),
    };
}

}  // namespace sorvex
