/*
 * Gives the wave scope meter its identity for the settings, the colour slots and options it starts
 * from, and the channel set handed to its channel aspect.
 */
#include "meters/level/WaveScopeMeterProperty.h"

#include "meters/common/ChannelData.h"

namespace sorvex {

TWaveScopeMeterProperty::TWaveScopeMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TWaveScopeMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::LuminescentLine, ColorSlot::Background, ColorSlot::Grid, ColorSlot::Scale},
          .options = {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame},
      }),
      IPropChannel(kCurveChannels) {}

}  // namespace sorvex
