#pragma once

// Aspects of the axes of spectra and graphs.

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/LevelScale.h"
#include "foundation/settings/Setting.h"

namespace sorvex {

enum class AxisType : std::uint8_t { Linear, Logarithmic };

class IPropAxisType : public virtual Aspect {
public:
    AxisType GetLogAxis() const { return *logAxis_; }
    void SetLogAxis(AxisType type) { logAxis_.Set(type); }

private:
    Setting<AxisType> logAxis_{*this, L"LogAxis", AxisType::Logarithmic};
};

// A bound of the analysed range, brought into the frequencies that can be analysed as it is read.
struct FrequencyBoundFormat : PlainFormat {
    static int Read(const TRegistryEx& key, const std::wstring& name, int defaultValue) {
        return std::clamp(key.ReadIntegerDef(name, defaultValue), kLowestFrequency, kHighestFrequency);
    }
};

class IPropFrequencyRange : public virtual Aspect {
public:
    FrequencyRange GetSamplingRange() const { return MakeFrequencyRange(*begin_, *end_); }
    void SetSamplingRange(FrequencyRange range) {
        if (range == GetSamplingRange()) return;
        begin_.Store(range.low);
        end_.Store(range.high);
        Changed();
    }
    // Whether the range applies; otherwise the whole spectrum is shown.
    bool GetLimitationSamplingRange() const { return *limited_; }
    void SetLimitationSamplingRange(bool limited) { limited_.Set(limited); }

private:
    Setting<bool> limited_{*this, L"LimitationSamplingRange", false};
    Setting<int, FrequencyBoundFormat> begin_{*this, L"SamplingRange Begin", kLowestFrequency};
    Setting<int, FrequencyBoundFormat> end_{*this, L"SamplingRange End", kHighestFrequency};
};

enum class ScrollDirection : std::uint8_t { LeftToRight, RightToLeft };

class IPropHorizontalScrollDirection : public virtual Aspect {
public:
    ScrollDirection GetScrollDirection() const { return *scrollDirection_; }
    void SetScrollDirection(ScrollDirection direction) { scrollDirection_.Set(direction); }

private:
    Setting<ScrollDirection> scrollDirection_{*this, L"ScrollDirection", ScrollDirection::LeftToRight};
};

}  // namespace sorvex
