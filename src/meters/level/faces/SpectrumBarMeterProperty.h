/*
 * Gathers the settings of the spectrum bar meter from small aspects, each of which owns its stored
 * values and their defaults. BandRules takes the lighting, hold and speed values from here in one
 * go, while the pickup frequencies say what each column shows. Stored numbers are handed out raw,
 * except the band count, which GetBandCount brings into range.
 */
#pragma once

#include <array>
#include <cstdint>

#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/TextAspects.h"
#include "meters/common/FaceAspects.h"
#include "meters/common/SegmentBars.h"

namespace sorvex {

// The meter does not use the stored value directly: BandRules passes it through KnownOr, with
// Transparent as the fallback.
class IPropSegmentLightingType2 : public virtual Aspect {
public:
    SegmentLighting GetDisplayType() const { return *displayType_; }
    void SetDisplayType(SegmentLighting lighting) { displayType_.Set(lighting); }

private:
    Setting<SegmentLighting> displayType_{*this, L"DisplayType", SegmentLighting::Cumulative};
};

// Higher values make the bars fall more slowly. BandRules hands the number unchanged to the
// falling bar of each band.
class IPropSpectrumAttenuationSpeed : public virtual Aspect {
public:
    // 0 (fast) to 20.
    std::uint8_t GetAttenuationSpeedAnalyze() const { return *speed_; }
    void SetAttenuationSpeedAnalyze(std::uint8_t speed) { speed_.Set(speed); }

private:
    Setting<std::uint8_t> speed_{*this, L"AttenuationSpeed Analyze", 10};
};

// The three settings work together. With the type None neither time has an effect, and the speed
// counts for Falling alone. By default a peak stays for 25 * 33 = 825 ms and then spends 2 * 33 =
// 66 ms on each row on its way down.
class IPropSpectrumHoldType : public virtual Aspect {
public:
    SpectrumHoldType GetPeakHoldType() const { return *holdType_; }
    void SetPeakHoldType(SpectrumHoldType type) { holdType_.Set(type); }
    // In units of 33 ms.
    std::uint8_t GetPeakHoldTime() const { return *holdTime_; }
    void SetPeakHoldTime(std::uint8_t time) { holdTime_.Set(time); }
    // How long a falling hold stays on each row, in units of 33 ms.
    std::uint8_t GetAttenuationSpeedHold() const { return *holdSpeed_; }
    void SetAttenuationSpeedHold(std::uint8_t speed) { holdSpeed_.Set(speed); }

private:
    Setting<SpectrumHoldType> holdType_{*this, L"PeakHoldType", SpectrumHoldType::Falling};
    Setting<std::uint8_t> holdTime_{*this, L"PeakHoldTime", 25};
    Setting<std::uint8_t> holdSpeed_{*this, L"AttenuationSpeed Hold", 2};
};

// Also the length of the per-band arrays in the render data, so the default table below and those
// arrays grow together.
inline constexpr int kMaxSpectrumBands = 20;

// The count is a plain byte and may be out of range as stored; use GetBandCount for the number of
// columns to draw.
class IPropPickupFrequencies : public virtual Aspect {
public:
    std::uint8_t GetNumberOfPickupFrequency() const { return *count_; }
    void SetNumberOfPickupFrequency(std::uint8_t count) { count_.Set(count); }
    // In hertz; indexed from 1.
    std::uint16_t GetFrequency(int index) const { return frequencies_.Get(index); }
    void SetFrequency(int index, std::uint16_t hertz) { frequencies_.Set(index, hertz); }

private:
    // Must have exactly kMaxSpectrumBands entries, since missing ones would silently become 0 Hz.
    // The values rise from left to right, and 16 bits hold up to 65535 Hz.
    static constexpr std::array<std::uint16_t, kMaxSpectrumBands> kDefaults{60,   100,  150,   200,   250,   300,  400,
                                                                            500,  650,  800,   1000,  1500,  2000, 4000,
                                                                            6000, 8000, 10000, 12000, 16000, 20000};

    Setting<std::uint8_t> count_{*this, L"NumberOfPickupFrequency", kMaxSpectrumBands};
    // The last argument makes 1 the first index, so GetFrequency(1) is 60 by default and
    // GetFrequency(20) is 20000. An index of 0 is not valid.
    SettingArray<std::uint16_t> frequencies_{*this, L"Frequency", kDefaults, 1};
};

class TSpectrumBarMeterProperty final : public TSizeVariableMeterProperty,
                                        public IPropSpectrumBarFaceFile,
                                        public IPropChannel,
                                        public IPropSegmentLightingType2,
                                        public IPropSegment1_2Color,
                                        public IPropLightsOutColorAdjustment,
                                        public IPropSpectrumAttenuationSpeed,
                                        public IPropSpectrumHoldType,
                                        public IPropPickupFrequencies,
                                        public IPropInplantFont {
public:
    static constexpr wchar_t kKindName[] = L"SpectrumBar";
    static constexpr Extended kDefaultLevelSegment2Color = -40;

    TSpectrumBarMeterProperty();

    // Keeps loops over the bands inside arrays of kMaxSpectrumBands and leaves at least one
    // column: a stored 0 gives 1, and a stored 200 gives 20.
    int GetBandCount() const { return std::clamp<int>(GetNumberOfPickupFrequency(), 1, kMaxSpectrumBands); }

private:
    void LoadValues(TRegistryEx& registry) override;
};

}  // namespace sorvex
