/*
 * Sets up the spectrum bar's colours, options, size limits and channel modes, and checks the face
 * once the stored settings are in.
 */
#include "meters/level/faces/SpectrumBarMeterProperty.h"

namespace sorvex {

TSpectrumBarMeterProperty::TSpectrumBarMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TSpectrumBarMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::Background, ColorSlot::Segment1, ColorSlot::Segment2, ColorSlot::Scale},
          .options = {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame},
          .sizeLimits = {.max = {1000, 150}},
      }),
      IPropSpectrumBarFaceFile(L"Segment"),
      IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Mixed, ChannelMode::Combined,
                    ChannelMode::Higher, ChannelMode::Difference, ChannelMode::Independent}),
      IPropSegment1_2Color(kDefaultLevelSegment2Color) {}

// The order counts: the base reads the stored values first, because the check is of the face that
// they name, not of the one set before.
void TSpectrumBarMeterProperty::LoadValues(TRegistryEx& registry) {
    TSizeVariableMeterProperty::LoadValues(registry);
    ValidateLoadedFace();
}

}  // namespace sorvex
