#pragma once

#include <cstdint>

#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

enum class WaveScopeMode : std::uint8_t {
    Snapshot,  // each frame's wave across the whole width
    Trace,     // a sweep that overwrites the picture
    Roll,      // the picture scrolls to the left
};

class IPropWaveScopeProcessingMode : public virtual Aspect {
public:
    WaveScopeMode GetProcessingMode() const { return *processingMode_; }
    void SetProcessingMode(WaveScopeMode mode) { processingMode_.Set(mode); }
    // In units of 100 ms.
    std::uint16_t GetSweepTime() const { return *sweepTime_; }
    void SetSweepTime(std::uint16_t time) { sweepTime_.Set(time); }
    // By how many 255ths a trace fades in each frame; 0 is no fade-out.
    std::uint8_t GetFadeoutTime() const { return *fadeoutTime_; }
    void SetFadeoutTime(std::uint8_t step) { fadeoutTime_.Set(step); }

private:
    Setting<WaveScopeMode> processingMode_{*this, L"ProcessingMode", WaveScopeMode::Snapshot};
    Setting<std::uint16_t> sweepTime_{*this, L"SweepTime", 20};
    Setting<std::uint8_t> fadeoutTime_{*this, L"FadeoutTime", 10};
};

class TWaveScopeMeterProperty final : public TSizeVariableMeterProperty,
                                      public IPropChannel,
                                      public IPropHLSShiftSetting,
                                      public IPropWaveScopeProcessingMode,
                                      public IPropSharpness,
                                      public IPropEmphasis,
                                      public IPropWaveScopeWaveProcessing,
                                      public IPropInplantFont {
public:
    static constexpr wchar_t kKindName[] = L"WaveScope";

    TWaveScopeMeterProperty();
};

}  // namespace sorvex
