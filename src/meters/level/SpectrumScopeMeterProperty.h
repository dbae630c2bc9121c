/*
 * Declares the settings of a spectrum scope: shared aspects for channel, axes, peak hold, spectrum
 * shaping, colour shift and font, and one of its own that links the scope to a piano roll. The
 * link is only an id, so no pointer to the other meter is kept here.
 */
#pragma once

#include <string>

#include "foundation/aspects/AxisAspects.h"
#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

class IPropPianoRollThreshold : public virtual Aspect {
public:
    // The set id of the piano roll whose threshold is drawn; empty for none.
    const std::wstring& GetTargetPianoRollGraph() const { return *targetPianoRollGraph_; }
    // The id is stored without a check that such a piano roll exists. ThresholdValueName builds
    // the name of the shared value from a set id and a channel mode.
    void SetTargetPianoRollGraph(const std::wstring& setId) { targetPianoRollGraph_.Set(setId); }

private:
    Setting<bool> showThreshold_{*this, L"ShowThreshold", false};  // kept for the user, used by nothing
    Setting<std::wstring> targetPianoRollGraph_{*this, L"TargetPianoRollGraph", {}};
};

class TSpectrumScopeMeterProperty final : public TSizeVariableMeterProperty,
                                          public IPropChannel,
                                          public IPropFrequencyRange,
                                          public IPropAxisType,
                                          public IPropPeakHoldTime,
                                          public IPropSharpness,
                                          public IPropEmphasis,
                                          public IPropHLSShiftSetting,
                                          public IPropInplantFont,
                                          public IPropPianoRollThreshold {
public:
    static constexpr wchar_t kKindName[] = L"SpectrumScope";

    TSpectrumScopeMeterProperty();
};

}  // namespace sorvex
