/*
 * Holds the settings of the digital VU meter and lets a face limit them. ReadFaceTraits turns a
 * mask stored in the face's palette into a set of functions; ApplyFaceRules forces the settings
 * that such a face dictates, and GetDisabledItems reports the same settings as locked, so the two
 * have to stay in step.
 */
#include "meters/level/faces/DigitalVUMeterProperty.h"

namespace sorvex {

using enum DigitalVUFaceFunction;

TDigitalVUMeterProperty::TDigitalVUMeterProperty()
    : FaceMeterProperty(L"TDigitalVUMeterProperty", kKindName,
                        {ColorSlot::Foreground, ColorSlot::Background, ColorSlot::Level1, ColorSlot::PlayState1,
                         ColorSlot::PlayState2, ColorSlot::Setting}),
      IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Combined, ChannelMode::Independent}),
      IPropPeakSegmentLevels(L"PeakSegment") {}

DisabledItems TDigitalVUMeterProperty::GetDisabledItems() const {
    DisabledItems items;
    items.Set(DisabledItem::DisplayType, FaceHas(CumulativeOnly) || FaceHas(SimpleOnly));
    items.Set(DisabledItem::ColorPattern, FaceHas(NoRainbow));
    items.Set(DisabledItem::ShowFrame, FaceHas(NoFrame));
    return items;
}

Color TDigitalVUMeterProperty::GetPeakSegmentColor(int index) const {
    const SegmentColoring coloring{GetPeakColorPattern(), GetEffectivePeakSegment1Color(),
                                   GetEffectivePeakColorPassage(), GetEffectivePeakSegment2Color(),
                                   GetPeakLevelSegment2Color()};
    return coloring.LitColor(kPeakSegmentCount, index, GetSegment(index));
}

DigitalVUFaceFunctions TDigitalVUMeterProperty::ReadFaceTraits(const Palette& palette) const {
    auto functions = DigitalVUFaceFunctions::FromMask(palette[kFunctionMaskEntry]);
    // A mask with both bits 19 and 20 contradicts itself, so both are dropped and the display type
    // stays free. Take is reached only when CumulativeOnly is set, so a mask with SimpleOnly alone
    // keeps it.
    if (functions.Has(CumulativeOnly) && functions.Take(SimpleOnly)) functions.Clear(CumulativeOnly);
    return functions;
}

void TDigitalVUMeterProperty::ApplyFaceRules() {
    if (FaceHas(CumulativeOnly)) SetDisplayType(SegmentLighting::Cumulative);
    if (FaceHas(SimpleOnly)) SetDisplayType(SegmentLighting::Simple);
    if (FaceHas(NoRainbow)) SetColorPattern(DigitalVUColorPattern::Standard);
    if (FaceHas(NoFrame)) SetBoolValue(Option::ShowFrame, false);
}

}  // namespace sorvex
