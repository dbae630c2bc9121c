/*
 * Gives a settings class its options for how a meter tracks the level, such as hold and fade-out
 * times, sensitivity and the 0 VU reference. Each aspect class wraps one Setting, built from the
 * owning object, a value name and a default, behind a getter and a setter. All derive virtually
 * from Aspect, so a class that combines several still has a single Aspect base. The setters pass
 * their argument on without a range check, so callers keep to the ranges given at the getters.
 */
#pragma once

// Aspects of how a meter follows the level.

#include <cstdint>

#include "foundation/Numbers.h"
#include "foundation/VUSensitivity.h"
#include "foundation/settings/Setting.h"

namespace sorvex {

class IPropPeakHoldTime : public virtual Aspect {
public:
    // In units of 33 ms; 0 is no hold.
    std::uint8_t GetPeakHoldTime() const { return *peakHoldTime_; }
    void SetPeakHoldTime(std::uint8_t time) { peakHoldTime_.Set(time); }

private:
    // The default of 50 is 50 * 33 ms = 1650 ms; the largest value, 255, holds for about 8.4 s.
    Setting<std::uint8_t> peakHoldTime_{*this, L"PeakHoldTime", 50};
};

class IPropFadeoutTime : public virtual Aspect {
public:
    // 0 is no fade-out.
    std::uint8_t GetFadeoutTime() const { return *fadeoutTime_; }
    void SetFadeoutTime(std::uint8_t time) { fadeoutTime_.Set(time); }

private:
    Setting<std::uint8_t> fadeoutTime_{*this, L"FadeoutTime", 15};
};

class IPropVULevelSensitivity : public virtual Aspect {
public:
    VUSensitivity GetVUSensitivity() const { return *vuSensitivity_; }
    void SetVUSensitivity(VUSensitivity sensitivity) { vuSensitivity_.Set(sensitivity); }
    VUSensitivity GetDefaultVUSensitivity() const { return vuSensitivity_.Default(); }

protected:
    // A derived class chooses its default here, and GetDefaultVUSensitivity reports that choice
    // back.
    explicit IPropVULevelSensitivity(VUSensitivity defaultSensitivity = VUSensitivity::Normal)
        : vuSensitivity_(*this, L"VU Sensitivity", defaultSensitivity) {}

private:
    Setting<VUSensitivity> vuSensitivity_;
};

// A level of -9 dBFS reads 0 VU, which leaves 9 dB up to full scale.
inline constexpr Extended kDefaultDBFSAt0VU = -9;

class IProp0VULevel : public virtual Aspect {
public:
    // The full-scale level that reads 0 VU.
    Extended GetDBFSAt0VU() const { return *dbfsAt0VU_; }
    void SetDBFSAt0VU(Extended dbfs) { dbfsAt0VU_.Set(dbfs); }

private:
    Setting<Extended> dbfsAt0VU_{*this, L"dBFS at 0VU", kDefaultDBFSAt0VU};
};

class IPropEmphasis : public virtual Aspect {
public:
    // 0 (none) to 10.
    std::uint8_t GetEmphasis() const { return *emphasis_; }
    void SetEmphasis(std::uint8_t emphasis) { emphasis_.Set(emphasis); }

private:
    Setting<std::uint8_t> emphasis_{*this, L"Emphasis", 0};
};

class IPropSharpness : public virtual Aspect {
public:
    // 1 (weak) to 5.
    std::uint8_t GetSharpness() const { return *sharpness_; }
    void SetSharpness(std::uint8_t sharpness) { sharpness_.Set(sharpness); }

private:
    // Starts at the weakest step; unlike the emphasis, the range has no 0.
    Setting<std::uint8_t> sharpness_{*this, L"Sharpness", 1};
};

enum class WaveProcessing : std::uint8_t {
    Standard,
    Differential,  // the wave's derivative
};

class IPropWaveScopeWaveProcessing : public virtual Aspect {
public:
    WaveProcessing GetWaveProcessing() const { return *waveProcessing_; }
    void SetWaveProcessing(WaveProcessing processing) { waveProcessing_.Set(processing); }

private:
    Setting<WaveProcessing> waveProcessing_{*this, L"WaveProcessing", WaveProcessing::Standard};
};

}  // namespace sorvex
