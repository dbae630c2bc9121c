/*
 * Lights the lamps and gauges of a custom face from the current settings. MakeElement wraps a
 * function in an element whose Update builds a table of on/off conditions or of gauge tops, picks
 * the entry that the function's subject numbers, and hands it to the lighting calls of
 * LampElement. No setting is cached, so a change shows at the next Update.
 */
#include "meters/other/custom/SettingElements.h"

#include <algorithm>
#include <array>

#include "foundation/SorvexInformation.h"

namespace sorvex::custom {
namespace {

// In the order of their numbers.
std::array<bool, kSettingConditionCount> Conditions(const TCustomMeterProperty& s) {
    using enum SegmentLighting;
    // The position in this list is the number that a subject refers to, so no entry may move. A
    // missing entry would still compile, and read as false.
    return {
        s.GetPEAKPeakHoldTime() > 0,
        s.GetPEAKPeakHoldTime() == 0,
        s.GetPEAKDisplayType() == Cumulative,
        s.GetPEAKDisplayType() == Simple,
        s.GetAPKPeakHoldTime() > 0,
        s.GetAPKPeakHoldTime() == 0,
        s.GetDVUFadeoutTime() > 0,
        s.GetDVUFadeoutTime() == 0,
        s.GetDVUDisplayType() == Cumulative,
        s.GetDVUDisplayType() == Simple,
        s.GetSensitivityInUse() == VUSensitivity::Low,
        s.GetSensitivityInUse() == VUSensitivity::Normal,
        s.GetSensitivityInUse() == VUSensitivity::High,
        s.GetSPBDisplayType() == Cumulative,
        s.GetSPBDisplayType() == Simple,
        s.GetSPBDisplayType() == Transparent,
        s.GetSPBPeakHoldType() == SpectrumHoldType::None,
        s.GetSPBPeakHoldType() == SpectrumHoldType::Fixed,
        s.GetSPBPeakHoldType() == SpectrumHoldType::Falling,
        s.GetSPBPeakHoldType() == SpectrumHoldType::Fading,
        s.GetPlay7SegMode() == Play7SegMode::Elapsed,
        s.GetPlay7SegMode() == Play7SegMode::Remaining,
        s.GetElapse7SegMode() == Elapse7SegMode::ThisRun,
        s.GetElapse7SegMode() == Elapse7SegMode::Total,
    };
}

// The last lit entry of each gauge of `count` entries, in the order of their numbers. A speed's gauge is full at
// its fastest, which is its smallest value.
std::array<int, kSettingGaugeCount> GaugeTops(const TCustomMeterProperty& s, int count) {
    // Zero maps to -1, which lights nothing, and max to count - 1, which lights all. With 10
    // entries, 50 out of 100 gives 4, so entries 0 to 4 are lit.
    const auto rising = [count](std::uint8_t value, int max) {
        return ScaleInt(LowSevenBits(value), 0, max, -1, count - 1);
    };
    // The target range is reversed: min gives count - 1 and max gives -1.
    const auto falling = [count](int value, int min, int max) { return ScaleInt(value, min, max, count - 1, -1); };
    // With 9 entries the values 0, 1 and 2 give the tops 8, 5 and 2. The lower bound of 0 keeps
    // the first entry lit, and 3.0L keeps the division from truncating before the rounding.
    const auto thinness = [count](NeedleThickness thickness) {
        return std::max(SafeRound((3 - static_cast<int>(LowSevenBits(thickness))) * count / 3.0L) - 1, 0);
    };
    return {
        rising(s.GetPEAKPeakHoldTime(), 100),
        falling(s.GetAPKAttenuationSpeedAnalyze(), 10, 200),
        falling(LowSevenBits(s.GetAPKAttenuationSpeedHold()), 0, 50),
        rising(s.GetAPKPeakHoldTime(), 100),
        thinness(s.GetAPKNeedleThickness()),
        rising(s.GetDVUFadeoutTime(), 30),
        ScaleFloat(s.GetZeroVUInUse(), 0, -20, -1, count - 1),
        falling(TSorvexInformation::VUResponseSpeed(s.GetSensitivityInUse()), 50, 700),
        thinness(s.GetAVUNeedleThickness()),
        falling(LowSevenBits(s.GetSPBAttenuationSpeedAnalyze()), 0, 20),
        rising(s.GetSPBPeakHoldTime(), 50),
        falling(LowSevenBits(s.GetSPBAttenuationSpeedHold()), 0, 4),
    };
}

// It reads the settings in every frame, because the global ones change without a word to the meter.
class SettingDisplay final : public LampElement {
public:
    SettingDisplay(const TCSTFuncProp& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup), function_(function) {}

    void Update(const Readings& readings) override {
        if (readings.IsStopped() && !function_.litWhenStopped) return LightAll(false);
        // The same subject number indexes one of two tables, depending on gauge, so it must lie
        // within the table in use.
        if (!function_.gauge) return LightAll(Conditions(Settings())[function_.subject]);
        const int top = GaugeTops(Settings(), Count())[function_.subject];
        LightWhere([top](int i) { return i <= top; });
    }

private:
    TCSTFuncProp function_;
};

}  // namespace

ElementPtr MakeElement(const TCSTFuncProp& function, const ElementSetup& setup) {
    return std::make_unique<SettingDisplay>(function, setup);
}

}  // namespace sorvex::custom
