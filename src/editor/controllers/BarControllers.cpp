// The peak meter and the flexible bar.

#include <cmath>

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "meters/level/PeakMeterProperty.h"
#include "meters/other/bar/FlexibleBarMeterProperty.h"
#include "platform/NumberText.h"

namespace sorvex {
namespace {

constexpr int kLowestRangeEnd = -80;

// To one decimal, a tie going to the even digit. An entry that is no number yet, such as a lone "-", stores nothing.
Variant CorrectRangeEnd(const Variant& entry) {
    if (entry.IsEmpty()) return entry;
    // The clamp comes first, so -95 ends at exactly -80. Then -12.25 becomes -122.5 tenths, which
    // rounds to -122 and is stored as -12.2.
    const double level = std::nearbyint(std::clamp<double>(entry.AsFloat(), kLowestRangeEnd, 0) * 10) / 10;
    // An entry such as -0.04 rounds to a negative zero, which also equals 0. Plain 0 replaces it,
    // so that no minus sign is left.
    return level == 0 ? 0 : level;
}

// Peak and VU values reach down to -40 dBFS only. With the point that the row's box takes.
std::wstring RangeEndText(double level, BarSource source) {
    // The exact comparison works for typed entries because CorrectRangeEnd clamps them onto -80
    // itself. A level of -45 reads as a number with the frequency source and as -∞ with the
    // others.
    const bool silent = source == BarSource::Frequency ? level == kLowestRangeEnd : level <= -40;
    return silent ? L"-∞" : WithDecimalPoint(FormatFixed(level, 1)) + TSTR::Caption(CaptionText::DecibelFullScale);
}

void AddSourceRows(const Selected<IPropProcessingSource>& objects, TValueInfoList& grid) {
    using A = IPropProcessingSource;
    // Held in a variable because the row, both gates and the level text below have to look at the
    // same setting.
    const Field source = FIELD(A, Source);
    const Rows sourceRows{
        Row(NameText::Source, ChoiceRange(ValueText::SourcePeak, ValueText::SourceFrequency), source),
        SensitivityRow(FIELD(A, VUSensitivity)).Indented().EnabledWhen(Is(source, BarSource::VU)),
        FrequencyRow(TSTR::Name(NameText::Frequency), FIELD(A, Frequency), HertzUnits::Translated)
            .Indented()
            .EnabledWhen(Is(source, BarSource::Frequency)),
    };
    AddRows(grid, objects, sourceRows);

    // Captures copies, since the row draws its text after this function has returned. The source
    // is merged anew at each call, so the text follows a change of source.
    const auto text = [objects, source](const Variant& level) {
        return RangeEndText(level.AsFloat(), source.Merge(objects).As<BarSource>());
    };
    // Captures by reference are enough here, as both calls happen before this function ends.
    const auto addEnd = [&](NameText caption, Field field) {
        return Row(caption, LevelEdit(CaptionText::DecibelFullScale, kLowestRangeEnd, 0), std::move(field))
            .Corrected(CorrectRangeEnd)
            .DrawnAs(text)
            .Indented()
            .AddTo(grid, objects);
    };
    // The first end is placed in a statement of its own. As two arguments of Couple the calls
    // could run in either order, and the end of the range might be listed above its beginning.
    const PlacedRow begin = addEnd(NameText::RangeBegin, FIELD(A, BarRangeBegin));
    Couple(begin, addEnd(NameText::RangeEnd, FIELD(A, BarRangeEnd)));
}

// The block rows stay listed for a filled bar but cannot be edited. Each other style enables both
// of them.
Rows DrawStyleRows() {
    using A = IPropRectDrawStyle;
    const Field style = FIELD(A, DrawStyle);
    const Gate inBlocks = IsNot(style, BarDrawStyle::Filled);
    return {
        Row(NameText::DrawStyle, ChoiceRange(ValueText::DrawFilled, ValueText::DrawBlocksBySize), style),
        Row(NameText::BlockCountOrSize, UpDown{1, 50}, FIELD(A, DrawBlockCount)).Indented().EnabledWhen(inBlocks),
        Row(NameText::BlockInterval, UpDown{0, 5}, FIELD(A, DrawBlockInterval)).Indented().EnabledWhen(inBlocks),
    };
}

// Both rows use the same accessors and differ only in the index, which counts from 0 while the
// captions count from 1.
Rows DisplayStringRows() {
    return {
        Row(NameText::DisplayString1, TextEdit{}, FIELD(IPropDisplayStringLR, DisplayString, 0)),
        Row(NameText::DisplayString2, TextEdit{}, FIELD(IPropDisplayStringLR, DisplayString, 1)),
    };
}

}  // namespace

// The leading number of an entry decides its place among the controllers of all subjects, not just
// among these. A new table therefore needs a number that fits the whole page.
ControllerList BarControllers() {
    return {
        Table(60, Row(NameText::Style, Choices({ValueText::StyleHorizontal, ValueText::StyleVertical}),
                      FIELD(IPropMeterAppearance, Appearance))),
        RowController<IPropProcessingSource>(100, AddSourceRows),
        Table(101, DrawStyleRows()),
        Table(102, Row(NameText::DrawDirection, ChoiceRange(ValueText::DrawLeftToRight, ValueText::DrawTopToBottom),
                       FIELD(IPropDrawDirection, DrawDirection))),
        Table(120, Row(NameText::LabelColorPattern,
                       Choices({ValueText::LabelForegroundAndSegment2, ValueText::LabelSameAsSegment}),
                       FIELD(IPropGuideLabelColor, GuideLabelColorPattern))),
        Table(121, Row(NameText::LabelPosition, Choices({ValueText::LabelCenter, ValueText::LabelTopOrLeft}),
                       FIELD(IPropGuideLabelPosition, GuideLabelPosition))),
        Table(360, DisplayStringRows(), WhenExtended),
        Table(393, Row(NameText::SegmentThickness, UpDown{1, 50}, FIELD(IPropSegmentWidthOrHeight, SegmentWH)),
              WhenExtended),
    };
}

}  // namespace sorvex
