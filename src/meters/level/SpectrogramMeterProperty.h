/*
 * Declares the settings of a spectrogram as a combination of shared aspects for channel, colours,
 * frequency axis, scrolling, spectrum shaping and font. The class keeps no fields of its own; its
 * constructor fixes the choices on offer.
 */
#pragma once

#include "foundation/aspects/AxisAspects.h"
#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

class TSpectrogramMeterProperty final : public TSizeVariableMeterProperty,
                                        public IPropChannel,
                                        public IPropColorPattern2,
                                        public IPropFrequencyRange,
                                        public IPropAxisType,
                                        public IPropHorizontalScrollDirection,
                                        public IPropSharpness,
                                        public IPropEmphasis,
                                        public IPropInplantFont,
                                        public IPropArbitraryColor16 {
public:
    static constexpr wchar_t kKindName[] = L"Spectrogram";

    TSpectrogramMeterProperty();

    // The answer depends on the colour pattern, so one obtained before a change of pattern may no
    // longer hold.
    DisabledItems GetDisabledItems() const override;
};

}  // namespace sorvex
