/*
 * Names the colours and options that a spectrum scope offers. Its channel modes come from the
 * shared kCurveChannels instead of a list written out here.
 */
#include "meters/level/SpectrumScopeMeterProperty.h"

#include "meters/common/ChannelData.h"

namespace sorvex {

TSpectrumScopeMeterProperty::TSpectrumScopeMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TSpectrumScopeMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::LuminescentLine, ColorSlot::Background, ColorSlot::Grid, ColorSlot::Scale,
                     ColorSlot::PeakHold},
          .options = {Option::LinearInterpolation, Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid,
                      Option::ShowFrame},
      }),
      IPropChannel(kCurveChannels) {}

}  // namespace sorvex
