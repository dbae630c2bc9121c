/*
 * Makes the editors and rows that the controllers of several subjects share. The lower helpers
 * fill in the data of one control, the row helpers join such data with a caption and a field, and
 * the last ones return whole groups. Conversions, gates and corrections are attached here, so
 * callers supply little more than the field and its limits. A change to a helper reaches each
 * table that uses it.
 */
#include "editor/controllers/CommonRows.h"

#include <cmath>

#include "foundation/LevelScale.h"
#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "platform/InstalledFonts.h"

namespace sorvex {
namespace {

constexpr int kHertzPerStep = 10;

std::wstring FrequencyText(int steps, HertzUnits units) {
    const bool translated = units == HertzUnits::Translated;
    const double hertz = static_cast<double>(steps) * kHertzPerStep;
    const bool kilo = hertz >= 1000;
    const std::wstring unit = kilo ? (translated ? TSTR::Caption(CaptionText::Kilohertz) : L"KHz")
                                   : (translated ? TSTR::Caption(CaptionText::Hertz) : L"Hz");
    return Format(L"{} ({}{})", steps, Variant(kilo ? hertz / 1000 : hertz).AsString(), unit);
}

}  // namespace

UpDown UpDownIn(CaptionText unit, int min, int max, int increment) {
    return {.MinValue = min, .MaxValue = max, .Increment = increment, .Suffix = TSTR::Caption(unit)};
}

UpDown UpDownFrom(ValueText atMin, int min, int max) {
    return {.MinValue = min, .MaxValue = max, .MinText = TSTR::Value(atMin)};
}

TDropDownControlData ChoiceRange(ValueText first, ValueText last, std::initializer_list<ValueText> leading) {
    TDropDownControlData list = Choices(leading);
    // Both ends are included. Leading texts take the first positions, so with one of them `first`
    // is stored as 1 instead of 0.
    for (ValueText item = first; item <= last; item = TextAfter(item, 1)) list.Items.push_back(TSTR::Value(item));
    return list;
}

TColorBoxControlData ColorBox(Color defaultColor) {
    return {{ColorChoice::Default}, defaultColor};
}

// Takes the default of the slot, not the colour that an object has in it at present.
TColorBoxControlData ColorBoxLike(ColorSlot slot) {
    return ColorBox(GetColorSlotInfo(slot).defaultColor);
}

TTrackBarControlData TrackBar(int min, int max, TrackLabels labels, std::wstring atMin) {
    return {.MinValue = min,
            .MaxValue = max,
            .MinText = std::move(atMin),
            .MinLabel = TSTR::Caption(labels.left),
            .MaxLabel = TSTR::Caption(labels.right)};
}

// The lowest position reads as none, while the label at that end still says weak.
TTrackBarControlData StrengthBar(int min, int max) {
    return TrackBar(min, max, {CaptionText::Weak, CaptionText::Strong}, TSTR::Caption(CaptionText::None));
}

// Five characters are just enough for a sign, two digits, a point and one decimal, as in -79.5.
TEditControlData LevelEdit(CaptionText unit, int min, int max) {
    return {.MaxLength = 5, .Numerical = true, .MinValue = min, .MaxValue = max, .Suffix = TSTR::Caption(unit)};
}

// Typing 3.5 or -3.5 gives -3.5 alike, since the sign is dropped before the subtraction. With a
// lowest level of -80, an entry of 95 becomes -95 and is then raised to -80.
Row NegativeLevelRow(RowCaption caption, CaptionText unit, int lowest, Field field) {
    // A subtraction, since a negation would make -0 of 0.
    const auto negative = [lowest](const Variant& entry) {
        return std::max<double>(0 - std::abs(entry.AsFloat()), lowest);
    };
    return Row(std::move(caption), LevelEdit(unit, lowest, 0), std::move(field)).Corrected(negative);
}

Row ZeroVURow(Field field) {
    return NegativeLevelRow(NameText::ZeroVU, CaptionText::DecibelFullScale, kLowest0VU, std::move(field));
}

Row FrequencyRow(const std::wstring& caption, Field field, HertzUnits units) {
    // The limits are in steps, as the control never sees hertz. They go through the same divisor
    // as the conversions below, so all of them change together.
    const UpDown range{kLowestFrequency / kHertzPerStep, kHighestFrequency / kHertzPerStep};
    // The integer division drops the last digit: 445 Hz appears as 44 steps, and storing 44 writes
    // 440.
    return Row(TimesTenCaption(caption), range, std::move(field))
        .Converted([](const Variant& hertz) { return hertz.AsInteger() / kHertzPerStep; },
                   [](const Variant& steps) { return steps.AsFloat() * kHertzPerStep; })
        .DrawnAs([units](const Variant& steps) { return FrequencyText(steps.AsInteger(), units); });
}

Rows PickupHeading(Field count, int capacity) {
    return {Header(CaptionText::PickupFrequencies), Row(NameText::PickupCount, UpDown{1, capacity}, std::move(count))};
}

// A list builds a row for each place it has, and this gate hides the unused ones: with a count of
// 3, index 3 is visible and index 4 is not.
Row PickupRow(int index, Field frequency, Field count) {
    const std::wstring caption = Format(L"{}{}", TSTR::Value(ValueText::NumberedFrequency), index);
    return FrequencyRow(caption, std::move(frequency), HertzUnits::Fixed)
        .Indented()
        .VisibleWhen(IsAtLeast(std::move(count), index));
}

// A stored 15 reads as 1.5 followed by the unit.
std::wstring TenthsAsSeconds(const Variant& tenths) {
    return Variant(tenths.AsFloat() / 10).AsString() + TSTR::Caption(CaptionText::Seconds);
}

Row SensitivityRow(Field field) {
    return {NameText::VUSensitivity, ChoiceRange(ValueText::SensitivityHigh, ValueText::SensitivityLow),
            std::move(field)};
}

// Positions 0 and 20 stand for the stored values 0 and 255. With 21 positions for 256 values, not
// every stored opacity has a position of its own.
Row OpacityRow(Field field) {
    auto bar = TrackBar(0, 20, {CaptionText::Low, CaptionText::High}, TSTR::Caption(CaptionText::Transparent));
    bar.MaxText = TSTR::Caption(CaptionText::Opaque);
    return Row(NameText::Opacity, std::move(bar), std::move(field)).Scaled(0, 255).Indented();
}

Row PassageColorRow(Field field) {
    const TColorBoxControlData box{{ColorChoice::Default, ColorChoice::None}, kYellow};
    return Row(NameText::PassageColor, box, std::move(field)).Indented();
}

Row NeedleThicknessRow(Field field) {
    return {NameText::NeedleThickness, ChoiceRange(ValueText::NeedleThin, ValueText::NeedleThick), std::move(field)};
}

Row LightingRow(Field field, ValueText last) {
    return {NameText::DisplayType, ChoiceRange(ValueText::LightingSimple, last), std::move(field)};
}

Row HoldTypeRow(Field field) {
    return {NameText::PeakHoldType, ChoiceRange(ValueText::HoldNone, ValueText::HoldFadeOut), std::move(field)};
}

// The bar has 11 positions whatever the longest time is, so `longest` changes what a position is
// worth and not how finely the bar moves.
Row HoldTimeRow(Field field, int longest) {
    const auto bar = TrackBar(0, 10, kShortToLong, TSTR::Caption(CaptionText::NoHold));
    return Row(NameText::PeakHoldTime, bar, std::move(field)).Scaled(0, longest);
}

// Here the stored range is fixed at 0 to 30, and the caller chooses how many positions cover it.
Row FadeoutRow(Field field, int positions) {
    const auto bar = TrackBar(0, positions, kShortToLong, TSTR::Caption(CaptionText::NoFadeOut));
    return Row(NameText::FadeoutTime, bar, std::move(field)).Scaled(0, 30);
}

// The slowest value comes first because the left end of the bar is the slow one. With 200 and 10,
// position 0 stores 200 and position 10 stores 10, so the scale runs downwards.
Row SpeedRow(NameText caption, Field field, int slowest, int fastest) {
    return Row(caption, TrackBar(0, 10, kSlowToFast), std::move(field)).Scaled(slowest, fastest);
}

// The pattern is copied into its row and into both gates, while the other two fields are used once
// and moved. At most one of the dependent rows is enabled for a given pattern.
Rows SegmentColorRows(Field pattern, Field passage, Field secondLevel) {
    return {
        Row(NameText::ColorPattern, Choices({ValueText::SingleColor, ValueText::Gradation, ValueText::Rainbow}),
            pattern),
        PassageColorRow(std::move(passage)).EnabledWhen(Is(pattern, SegmentColorPattern::Gradation)),
        NegativeLevelRow(NameText::Segment2Level, CaptionText::Decibel, -80, std::move(secondLevel))
            .Indented()
            .EnabledWhen(Is(pattern, SegmentColorPattern::Split)),
    };
}

Rows FontRows(const Strings& ownFonts) {
    using A = FontSettings;
    // Asked for on each call, so that a rebuilt page knows the fonts installed by then.
    Strings names = ListInstalledFonts();
    names.insert(names.begin(), ownFonts.begin(), ownFonts.end());
    // The three styles share one pair of accessors, and each row reads and sets only its own flag.
    const auto styleRow = [](NameText caption, FontStyle style) -> Row {
        return Row(caption, YesNo{}, FlagOf<A>(&A::GetFontStyle, &A::SetFontStyle, style)).Indented();
    };
    // The font's name is stored instead of its position, which would point to another font as soon
    // as the list differs.
    return {
        Row(NameText::Font, TDropDownControlData{.Items = names, .Stored = names}, FIELD(A, FontName)),
        styleRow(NameText::Bold, FontStyle::Bold),
        styleRow(NameText::Italic, FontStyle::Italic),
        styleRow(NameText::Underline, FontStyle::Underline),
    };
}

}  // namespace sorvex
