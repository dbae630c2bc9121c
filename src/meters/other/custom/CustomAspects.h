/*
 * Groups user settings into aspects that a property class inherits, as TCustomMeterProperty does
 * with all five. Each value lives in a Setting that is tied to its aspect and carries a key and a
 * default; getters read it and setters go through Set. Aspect is a virtual base, so a class that
 * takes several groups still has a single Aspect. Plain getters give the stored value as it is,
 * while the Effective ones here and the InUse ones of TCustomMeterProperty make it fit for use.
 */
#pragma once

// The settings of the meters that a custom face may hold. Their prefixes: PEAK peak bars, APK peak needles,
// DVU VU bars, AVU VU needles, SPB spectrum bars. Times are in units of 33 ms, and a larger speed falls more slowly.

#include <cstdint>

#include "foundation/aspects/LevelAspects.h"
#include "foundation/settings/ColorSlots.h"
#include "meters/common/Needle.h"
#include "meters/common/SegmentBars.h"

namespace sorvex {

// Bars and needles have separate hold times, so a face with both can tune each. Needles also have
// two speeds, one for the level and one for the held peak.
class IPropPeakMeterProps : public virtual Aspect {
public:
    SegmentLighting GetPEAKDisplayType() const { return *displayType_; }
    void SetPEAKDisplayType(SegmentLighting lighting) { displayType_.Set(lighting); }
    // At 33 ms a unit, the default of 50 holds a peak for 1650 ms, and the largest byte, 255, for
    // about 8.4 s.
    std::uint8_t GetPEAKPeakHoldTime() const { return *barHoldTime_; }
    void SetPEAKPeakHoldTime(std::uint8_t time) { barHoldTime_.Set(time); }

    Color GetAPKNeedleColorAnalyze() const { return *needleColor_; }
    void SetAPKNeedleColorAnalyze(Color color) { needleColor_.Set(color); }
    // For drawing: a colour left at kDefaultColor follows the Needle slot. The plain getter still
    // tells that it was left so.
    Color GetEffectiveAPKNeedleColorAnalyze() const { return ResolveSlotDefault(*needleColor_, ColorSlot::Needle); }
    Color GetAPKNeedleColorHold() const { return *holdColor_; }
    void SetAPKNeedleColorHold(Color color) { holdColor_.Set(color); }
    // Falls back on a slot of its own, so the two needles can differ even when neither has a
    // colour set.
    Color GetEffectiveAPKNeedleColorHold() const { return ResolveSlotDefault(*holdColor_, ColorSlot::PeakHoldNeedle); }
    NeedleThickness GetAPKNeedleThickness() const { return *thickness_; }
    void SetAPKNeedleThickness(NeedleThickness thickness) { thickness_.Set(thickness); }
    int GetAPKNeedleWidth() const { return NeedleWidth(*thickness_); }
    std::uint8_t GetAPKAttenuationSpeedAnalyze() const { return *speed_; }
    void SetAPKAttenuationSpeedAnalyze(std::uint8_t speed) { speed_.Set(speed); }
    std::uint8_t GetAPKAttenuationSpeedHold() const { return *holdSpeed_; }
    void SetAPKAttenuationSpeedHold(std::uint8_t speed) { holdSpeed_.Set(speed); }
    std::uint8_t GetAPKPeakHoldTime() const { return *needleHoldTime_; }
    void SetAPKPeakHoldTime(std::uint8_t time) { needleHoldTime_.Set(time); }

private:
    Setting<SegmentLighting> displayType_{*this, L"PEAK DisplayType", SegmentLighting::Cumulative};
    Setting<std::uint8_t> barHoldTime_{*this, L"PEAK PeakHoldTime", 50};
    Setting<Color> needleColor_{*this, L"APK NeedleColor Analyze", kDefaultColor};
    Setting<Color> holdColor_{*this, L"APK NeedleColor Hold", kDefaultColor};
    Setting<NeedleThickness> thickness_{*this, L"APK NeedleThickness", NeedleThickness::Normal};
    Setting<std::uint8_t> speed_{*this, L"APK AttenuationSpeed Analyze", 100};
    Setting<std::uint8_t> holdSpeed_{*this, L"APK AttenuationSpeed Hold", 25};
    Setting<std::uint8_t> needleHoldTime_{*this, L"APK PeakHoldTime", 50};
};

class IPropVUMeterProps : public virtual Aspect {
public:
    // Not checked here. TCustomMeterProperty::GetSensitivityInUse keeps the low seven bits and
    // caps them at Low.
    VUSensitivity GetVUSensitivity() const { return *sensitivity_; }
    void SetVUSensitivity(VUSensitivity sensitivity) { sensitivity_.Set(sensitivity); }
    // May be infinite or not a number, for which TCustomMeterProperty::GetZeroVUInUse puts in
    // kDefaultDBFSAt0VU. Digits and animations read it through that method.
    Extended GetDBFSAt0VU() const { return *dbfsAt0VU_; }
    void SetDBFSAt0VU(Extended dbfs) { dbfsAt0VU_.Set(dbfs); }

    SegmentLighting GetDVUDisplayType() const { return *displayType_; }
    void SetDVUDisplayType(SegmentLighting lighting) { displayType_.Set(lighting); }
    // In frames.
    std::uint8_t GetDVUFadeoutTime() const { return *fadeoutTime_; }
    void SetDVUFadeoutTime(std::uint8_t time) { fadeoutTime_.Set(time); }

    Color GetAVUNeedleColor() const { return *needleColor_; }
    void SetAVUNeedleColor(Color color) { needleColor_.Set(color); }
    Color GetEffectiveAVUNeedleColor() const { return ResolveSlotDefault(*needleColor_, ColorSlot::Needle); }
    NeedleThickness GetAVUNeedleThickness() const { return *thickness_; }
    void SetAVUNeedleThickness(NeedleThickness thickness) { thickness_.Set(thickness); }
    int GetAVUNeedleWidth() const { return NeedleWidth(*thickness_); }

private:
    Setting<VUSensitivity> sensitivity_{*this, L"VU Sensitivity", VUSensitivity::Normal};
    Setting<Extended> dbfsAt0VU_{*this, L"dBFS at 0VU", kDefaultDBFSAt0VU};
    Setting<SegmentLighting> displayType_{*this, L"DVU DisplayType", SegmentLighting::Cumulative};
    // Counted in frames, so its length depends on the frame rate: 15 frames take 0.5 s at 30
    // frames a second and 0.25 s at 60.
    Setting<std::uint8_t> fadeoutTime_{*this, L"DVU FadeoutTime", 15};
    Setting<Color> needleColor_{*this, L"AVU NeedleColor", kDefaultColor};
    Setting<NeedleThickness> thickness_{*this, L"AVU NeedleThickness", NeedleThickness::Normal};
};

// The level and its held peak have a speed each. The default hold of 25 units is 825 ms, half that
// of the peak bars.
class IPropSpectrumBarMeterProps : public virtual Aspect {
public:
    SegmentLighting GetSPBDisplayType() const { return *displayType_; }
    void SetSPBDisplayType(SegmentLighting lighting) { displayType_.Set(lighting); }
    std::uint8_t GetSPBAttenuationSpeedAnalyze() const { return *speed_; }
    void SetSPBAttenuationSpeedAnalyze(std::uint8_t speed) { speed_.Set(speed); }
    SpectrumHoldType GetSPBPeakHoldType() const { return *holdType_; }
    void SetSPBPeakHoldType(SpectrumHoldType type) { holdType_.Set(type); }
    std::uint8_t GetSPBPeakHoldTime() const { return *holdTime_; }
    void SetSPBPeakHoldTime(std::uint8_t time) { holdTime_.Set(time); }
    std::uint8_t GetSPBAttenuationSpeedHold() const { return *holdSpeed_; }
    void SetSPBAttenuationSpeedHold(std::uint8_t speed) { holdSpeed_.Set(speed); }

private:
    Setting<SegmentLighting> displayType_{*this, L"SPB DisplayType", SegmentLighting::Cumulative};
    Setting<std::uint8_t> speed_{*this, L"SPB AttenuationSpeed Analyze", 10};
    Setting<SpectrumHoldType> holdType_{*this, L"SPB PeakHoldType", SpectrumHoldType::Falling};
    Setting<std::uint8_t> holdTime_{*this, L"SPB PeakHoldTime", 25};
    Setting<std::uint8_t> holdSpeed_{*this, L"SPB AttenuationSpeed Hold", 2};
};

// Elapsed must keep the value 0: a time digit whose source is 0 compares the setting with a
// default-made mode, and source 1 stands for that first mode whatever is set here. Remaining shows
// the duration less the position.
enum class Play7SegMode : std::uint8_t { Elapsed, Remaining };

class IPropPlayingTimeType : public virtual Aspect {
public:
    Play7SegMode GetPlay7SegMode() const { return *mode_; }
    void SetPlay7SegMode(Play7SegMode mode) { mode_.Set(mode); }

private:
    Setting<Play7SegMode> mode_{*this, L"Play7Seg Mode", Play7SegMode::Elapsed};
};

// Goes through the same test as Play7SegMode, so ThisRun must keep the value 0 as well. Only
// digits whose source is 0 follow the setting.
enum class Elapse7SegMode : std::uint8_t { ThisRun, Total };

class IPropElapseTimeType : public virtual Aspect {
public:
    Elapse7SegMode GetElapse7SegMode() const { return *mode_; }
    void SetElapse7SegMode(Elapse7SegMode mode) { mode_.Set(mode); }

private:
    Setting<Elapse7SegMode> mode_{*this, L"Elapse7Seg Mode", Elapse7SegMode::ThisRun};
};

}  // namespace sorvex
