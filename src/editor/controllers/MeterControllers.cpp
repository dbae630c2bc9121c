// What meters of many kinds have: size, channel, transparency, axes, and how they follow the level.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "foundation/aspects/AxisAspects.h"
#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {
namespace {

void AddSizeRows(const Selected<IPropMinMax>& objects, TValueInfoList& grid) {
    using A = IPropMinMax;
    const auto add = [&](NameText caption, auto get, auto set, int Size::*side) {
        return Row(caption, UpDown{1, 2000}, SideOf<A>(get, set, side)).AddTo(grid, objects);
    };
    const PlacedRow minWidth = add(NameText::MinWidth, &A::GetMinSize, &A::SetMinSize, &Size::width);
    const PlacedRow minHeight = add(NameText::MinHeight, &A::GetMinSize, &A::SetMinSize, &Size::height);
    Couple(minWidth, add(NameText::MaxWidth, &A::GetMaxSize, &A::SetMaxSize, &Size::width));
    Couple(minHeight, add(NameText::MaxHeight, &A::GetMaxSize, &A::SetMaxSize, &Size::height));
}

int GetRangeBegin(const IPropFrequencyRange& object) {
    return object.GetSamplingRange().low;
}

int GetRangeEnd(const IPropFrequencyRange& object) {
    return object.GetSamplingRange().high;
}

void SetRangeBegin(IPropFrequencyRange& object, int hertz) {
    object.SetSamplingRange(MakeFrequencyRange(hertz, std::max(hertz, GetRangeEnd(object))));
}

void SetRangeEnd(IPropFrequencyRange& object, int hertz) {
    object.SetSamplingRange(MakeFrequencyRange(std::min(hertz, GetRangeBegin(object)), hertz));
}

void AddFrequencyRangeRows(const Selected<IPropFrequencyRange>& objects, TValueInfoList& grid) {
    const Field limited = FIELD(IPropFrequencyRange, LimitationSamplingRange);
    const auto add = [&](NameText caption, auto get, auto set) {
        return FrequencyRow(TSTR::Name(caption), FieldOf<IPropFrequencyRange>(get, set), HertzUnits::Translated)
            .Indented()
            .EnabledWhen(Is(limited, true))
            .AddTo(grid, objects);
    };
    Row(NameText::LimitFrequencyRange, YesNo{}, limited).AddTo(grid, objects);
    const PlacedRow begin = add(NameText::RangeBegin, GetRangeBegin, SetRangeBegin);
    Couple(begin, add(NameText::RangeEnd, GetRangeEnd, SetRangeEnd));
}

// There is no row for objects that differ in the modes they support.
void AddChannelRow(const Selected<IPropChannel>& objects, TValueInfoList& grid) {
    const ChannelModes supported = objects.First().GetSupportedChannels();
    const auto differs = [&](const IPropChannel& object) { return object.GetSupportedChannels() != supported; };
    if (std::ranges::any_of(objects, differs)) return;
    CaptionedValues items;
    for (int index = 0; index < kChannelModeCount; ++index) {
        const auto mode = static_cast<ChannelMode>(index);
        if (supported.Has(mode)) items.push_back({TSTR::Value(ChannelModeText(mode)), std::to_wstring(index)});
    }
    Row(NameText::Channel, TDropDownControlData::Storing(items), FIELD(IPropChannel, Channel)).AddTo(grid, objects);
}

void ShowBackgroundAsDefault(TValueInfo& row, Selection objects) {
    const Selected<IPropColors> colors(objects);
    const bool differ = colors.Merge(&IPropColors::GetStoredColor, ColorSlot::Background).IsEmpty();
    row.Data<TColorBoxControlData>().DefaultColorColor =
        differ ? kNoColor : colors.First().GetColor(ColorSlot::Background);
}

Rows TransparencyRows() {
    using A = IPropMeterAlphaBlend;
    using enum Transparency;
    const Field mode = FIELD(A, Transparency);
    return {
        Row(NameText::Transparency,
            ChoiceRange(ValueText::Translucent, ValueText::KeyedAndTranslucent, {ValueText::None}), mode),
        OpacityRow(FIELD(A, ConstantAlpha)).EnabledWhen(Is(mode, Translucent, TranslucentColor, KeyedAndTranslucent)),
        Row(NameText::TransparentColor, ColorBox(kNoColor), FIELD(A, TransparentColor))
            .Indented()
            .EnabledWhen(Is(mode, ColorKeyed, TranslucentColor, KeyedAndTranslucent))
            .AtRefresh(ShowBackgroundAsDefault),
    };
}

}  // namespace

ControllerList MeterControllers() {
    return {
        Table(110, HoldTimeRow(FIELD(IPropPeakHoldTime, PeakHoldTime), 100)),
        Table(111, FadeoutRow(FIELD(IPropFadeoutTime, FadeoutTime), 30)),
        RowController<IPropFrequencyRange>(180, AddFrequencyRangeRows, WhenExtended),
        Table(190, Row(NameText::ScrollDirection, Choices({ValueText::ScrollLeftToRight, ValueText::ScrollRightToLeft}),
                       FIELD(IPropHorizontalScrollDirection, ScrollDirection))),
        Table(220, SensitivityRow(FIELD(IPropVULevelSensitivity, VUSensitivity))),
        Table(230, ZeroVURow(FIELD(IProp0VULevel, DBFSAt0VU))),
        Table(240, Row(NameText::AxisType, Choices({ValueText::LinearAxis, ValueText::LogarithmicAxis}),
                       FIELD(IPropAxisType, LogAxis))),
        Table(286, Row(NameText::Sharpness, StrengthBar(1, 5), FIELD(IPropSharpness, Sharpness)), WhenExtended),
        Table(287, Row(NameText::Emphasis, StrengthBar(0, 10), FIELD(IPropEmphasis, Emphasis)), WhenExtended),
        RowController<IPropChannel>(400, AddChannelRow),
        Table(640, TransparencyRows(), WhenExtended),
        RowController<IPropMinMax>(720, AddSizeRows, WhenExtended),
    };
}

}  // namespace sorvex
