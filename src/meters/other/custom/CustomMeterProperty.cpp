/*
 * Joins what a custom face lays down in its palette with what the user has set. ReadFaceTraits
 * decodes the palette into default colours, a mask of face functions and the set of functions in
 * use, and the other methods consult these traits. The face wins over the user: an option it rules
 * out is switched off again on a change and reported as disabled.
 */
#include "meters/other/custom/CustomMeterProperty.h"

#include <cmath>

#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

using enum CustomFaceFunction;

// Custom1 to Custom6 must lie in a row in ColorSlot, since the loop reaches them by counting, from
// index 0 to 5.
ColorSlotList MakeColorSlots() {
    ColorSlotList slots{ColorSlot::Foreground, ColorSlot::Background};
    for (int i = 0; CustomColorSlot(i) <= ColorSlot::Custom6; ++i) {
        slots.push_back({CustomColorSlot(i), {ColorChoice::Default, ColorChoice::Rainbow}});
    }
    return slots;
}

}  // namespace

TCustomMeterProperty::TCustomMeterProperty()
    : FaceMeterProperty(L"TCustomMeterProperty", kKindName, MakeColorSlots()) {}

DisabledItems TCustomMeterProperty::GetDisabledItems() const {
    using enum custom::FunctionCode;
    // An item is disabled when the face uses none of its functions. A face whose only VU function
    // is VUNeedle keeps SharedVU and VUNeedles, but loses DigitalVU, which needs VUBar.
    constexpr std::pair<DisabledItem, custom::FunctionCodes> kUsers[] = {
        {DisabledItem::PeakBars, {PeakBar, LinkedPeakBar}},
        {DisabledItem::PeakNeedles, {PeakNeedle}},
        {DisabledItem::SharedVU, {VUBar, VUDigit, Animation, VUNeedle}},
        {DisabledItem::DigitalVU, {VUBar}},
        {DisabledItem::VUNeedles, {VUNeedle}},
        {DisabledItem::SpectrumBars, {StandardSpectrumBar, SpectrumBar}},
        {DisabledItem::PlayingTime, {PlayTimeDigit}},
        {DisabledItem::ElapsedTime, {ElapsedDigit}},
    };
    DisabledItems items;
    for (const auto& [item, users] : kUsers) items.Set(item, (GetUsedFunctions() & users).IsEmpty());
    items.Set(DisabledItem::ChangeBG2PBG, FaceHas(OwnBackground));
    items.Set(DisabledItem::ShowFrame, FaceHas(NoFrame));
    return items;
}

Color TCustomMeterProperty::GetDefaultColor(ColorSlot slot) const {
    return FaceTraits().defaultColors.at(static_cast<std::size_t>(slot));
}

Color TCustomMeterProperty::GetBackgroundInUse() const {
    return GetBoolValue(Option::ChangeBG2PBG) ? TSorvexInformation::GetBackgroundColor()
                                              : GetColor(ColorSlot::Background);
}

// `index` must be 0 to 4, or it would reach into the bits of the next function: lamp 2 has bits 2,
// 7 and 12. If several are set, the earliest test wins.
Color TCustomMeterProperty::GetLightsOutColor(int index) const {
    const auto lampHas = [&](CustomFaceFunction first) {
        return FaceHas(CustomFaceFunction{static_cast<int>(first) + index});
    };
    const Color preset = TSorvexInformation::GetBackgroundColor();
    const Color lit = GetColor(CustomColorSlot(index));
    if (lampHas(UnlitInBackground)) return GetBackgroundInUse();
    if (lampHas(UnlitInPresetBackground)) return preset;
    if (lampHas(NeverUnlit)) return lit;
    return MakeLightsOutColor(lit, FaceHas(DimmedAgainstPreset) ? preset : GetBackgroundInUse(),
                              GetLightsOutColorAdjustment());
}

Extended TCustomMeterProperty::GetZeroVUInUse() const {
    return std::isfinite(GetDBFSAt0VU()) ? GetDBFSAt0VU() : kDefaultDBFSAt0VU;
}

CustomFaceTraits TCustomMeterProperty::ReadFaceTraits(const Palette& palette) const {
    CustomFaceTraits traits{.faceFunctions = EnumSet<CustomFaceFunction>::FromMask(palette[kFunctionMaskEntry]),
                            .usedFunctions = custom::ParseFunctionTable(palette).codes};
    const auto setDefault = [&](ColorSlot slot, Color color) {
        traits.defaultColors[static_cast<std::size_t>(slot)] = color;
    };
    setDefault(ColorSlot::Foreground, palette[kCustomForegroundEntry]);
    setDefault(ColorSlot::Background, palette[kCustomBackgroundEntry]);
    for (int i = 0; i < kLampColorCount; ++i) setDefault(CustomColorSlot(i), palette[kCustomLampEntries + i]);
    // Custom6 has no palette entry of its own, so its default is the first colour of a rainbow of
    // two.
    setDefault(ColorSlot::Custom6, GetRainbowColor(2, 0));
    return traits;
}

// It only switches options off, so running it repeatedly does no harm, but a later face without
// the rule does not switch them on again here.
void TCustomMeterProperty::ApplyFaceRules() {
    if (FaceHas(OwnBackground)) SetBoolValue(Option::ChangeBG2PBG, false);
    if (FaceHas(NoFrame)) SetBoolValue(Option::ShowFrame, false);
}

// What the face rules out stays off, whoever sets it.
void TCustomMeterProperty::Changed() {
    // Without a face there are no traits to ask. The base class comes last, when the options
    // already obey the face.
    if (!GetFace().empty()) ApplyFaceRules();
    FaceMeterProperty::Changed();
}

}  // namespace sorvex
