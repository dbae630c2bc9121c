/*
 * Names the colours, options and channel modes that a spectrogram offers, and reports which of its
 * settings have no use at present.
 */
#include "meters/level/SpectrogramMeterProperty.h"

#include "meters/common/IntensityColors.h"

namespace sorvex {

TSpectrogramMeterProperty::TSpectrogramMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TSpectrogramMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::Background, ColorSlot::Scale},
          .options = {Option::LinearInterpolation, Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame},
      }),
      IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Combined, ChannelMode::Higher,
                    ChannelMode::Difference, ChannelMode::Independent}) {}

// Derived from the current colour pattern at each call, so nothing has to be updated when the
// pattern changes.
DisabledItems TSpectrogramMeterProperty::GetDisabledItems() const {
    return RowsUnusedBy(GetColorPattern());
}

}  // namespace sorvex
