#pragma once

#include <string>
#include <vector>

#include "foundation/LevelScale.h"
#include "foundation/aspects/AxisAspects.h"

namespace sorvex {

struct FrequencyTick {
    int frequency;
    int offset;  // pixels from the axis's low end

    friend bool operator==(FrequencyTick, FrequencyTick) = default;
};

// The part of a range that a drag moves.
enum class RangePart { Whole, Low, High };

// The frequencies that a meter shows, in hertz, and how it spreads them out. The low end is not above the high one.
struct FrequencyAxis {
    int low = kLowestFrequency;
    int high = kLowestFrequency;
    bool logarithmic = false;

    // What the settings ask for, as far as the playing media reach.
    static FrequencyAxis InUse(const IPropFrequencyRange& range, const IPropAxisType& type);

    // At step `step` of `count` from the low end.
    Extended FrequencyAt(int step, int count) const;

    // The round frequencies between the ends of an axis `length` pixels long. The first gives every one in
    // ascending order; the second descends from the high end, and thins them to about `labelCount`.
    std::vector<FrequencyTick> LogarithmicTicks(int length) const;
    std::vector<FrequencyTick> LinearTicks(int length, int labelCount) const;

    // Stays between the lowest frequency and the media's highest.
    FrequencyRange Moved(RangePart part, int hertz) const;

    friend bool operator==(const FrequencyAxis&, const FrequencyAxis&) = default;
};

// "60", "1.5k", "22.05k".
std::wstring FormatFrequencyLabel(int frequency);
inline constexpr wchar_t kWidestFrequencyLabel[] = L"00.00k";

}  // namespace sorvex
