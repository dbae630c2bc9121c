#pragma once

// The editors and rows that the tables of several subjects use.

#include "editor/controllers/Row.h"

namespace sorvex {

inline Row Header(RowCaption caption) {
    return {std::move(caption), HeaderData{}};
}
inline Row Label(RowCaption caption) {
    return {std::move(caption), LabelData{}};
}

using YesNo = TYesNoControlData;
using TextEdit = TEditControlData;
using UpDown = TUpDownControlData;

UpDown UpDownIn(CaptionText unit, int min, int max, int increment = 1);
// Shows `atMin` in place of its lowest number.
UpDown UpDownFrom(ValueText atMin, int min, int max);

// An item's position is the stored value.
inline TDropDownControlData Choices(std::initializer_list<ValueText> items) {
    return TDropDownControlData::Of(items);
}
// The texts from `first` to `last` of their table, behind any that lead.
TDropDownControlData ChoiceRange(ValueText first, ValueText last, std::initializer_list<ValueText> leading = {});

TColorBoxControlData ColorBox(Color defaultColor);
TColorBoxControlData ColorBoxLike(ColorSlot slot);

struct TrackLabels {
    CaptionText left;
    CaptionText right;
};
inline constexpr TrackLabels kSlowToFast{CaptionText::Slow, CaptionText::Fast};
inline constexpr TrackLabels kShortToLong{CaptionText::Short, CaptionText::Long};
inline constexpr TrackLabels kDarkToBright{CaptionText::Dark, CaptionText::Bright};
inline constexpr TrackLabels kFewToMany{CaptionText::Few, CaptionText::Many};

TTrackBarControlData TrackBar(int min, int max, TrackLabels labels, std::wstring atMin = {});
// From none to strong.
TTrackBarControlData StrengthBar(int min, int max);

// A number of decibels, in five characters at most.
TEditControlData LevelEdit(CaptionText unit, int min, int max);
// For a level between `lowest` and 0, which may be typed without its sign.
Row NegativeLevelRow(RowCaption caption, CaptionText unit, int lowest, Field field);
inline constexpr int kLowest0VU = -20;
Row ZeroVURow(Field field);

// Whether a row's "Hz" and "KHz" come from the language file.
enum class HertzUnits { Translated, Fixed };
// Edits a number of hertz in tens.
Row FrequencyRow(const std::wstring& caption, Field field, HertzUnits units);
// The frequencies of a list, of which `count` are in use; the index counts from 1.
Rows PickupHeading(Field count, int capacity);
Row PickupRow(int index, Field frequency, Field count);

std::wstring TenthsAsSeconds(const Variant& tenths);

Row SensitivityRow(Field field);
Row OpacityRow(Field field);
Row PassageColorRow(Field field);
Row NeedleThicknessRow(Field field);
// `last` is the last kind of lighting that is offered.
Row LightingRow(Field field, ValueText last);
Row HoldTypeRow(Field field);
Row HoldTimeRow(Field field, int longest);
Row FadeoutRow(Field field, int positions);
// The larger the stored value, the slower.
Row SpeedRow(NameText caption, Field field, int slowest, int fastest);
// The pattern of a row of segments, and what belongs to each pattern.
Rows SegmentColorRows(Field pattern, Field passage, Field secondLevel);
// The name and the style of a font. The list offers `ownFonts` ahead of those that are installed at present.
Rows FontRows(const Strings& ownFonts = {});

}  // namespace sorvex
