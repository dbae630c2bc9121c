/*
 * Works out which frequencies a meter shows, where its tick marks fall and how a drag moves the
 * range. InUse builds the axis from the settings and the media's Nyquist frequency, and the other
 * methods calculate from its two ends. Moved changes nothing itself but returns a new range, which
 * takes effect once it is stored in the settings and the axis is built again.
 */
#include "meters/common/FrequencyAxis.h"

#include <algorithm>
#include <cmath>

#include "foundation/MediaInformation.h"
#include "platform/NumberText.h"

namespace sorvex {
namespace {

constexpr int kKilohertz = 1000;

bool IsPowerOfTen(int number) {
    while (number >= 10 && number % 10 == 0) number /= 10;
    return number == 1;
}

// The largest listed step that does not exceed the hertz available per label, or 10 when even 50
// is too coarse.
int LinearTickStep(int hertzPerLabel) {
    for (const int step : {500, 200, 100, 50}) {
        if (hertzPerLabel >= step) return step;
    }
    return 10;
}

}  // namespace

FrequencyAxis FrequencyAxis::InUse(const IPropFrequencyRange& range, const IPropAxisType& type) {
    const int nyquist = TMediaInformation::GetNyquistFrequency();
    FrequencyAxis axis{kLowestFrequency, nyquist, type.GetLogAxis() == AxisType::Logarithmic};
    if (range.GetLimitationSamplingRange()) {
        const FrequencyRange limits = range.GetSamplingRange();
        // A low limit above the Nyquist frequency is ignored, and the axis then starts at the
        // lowest frequency.
        if (limits.low <= nyquist) axis.low = limits.low;
        axis.high = std::min<int>(limits.high, nyquist);
    }
    // Capping the high end may have put it below the low one; an empty range is allowed, a
    // reversed one is not.
    axis.high = std::max(axis.high, axis.low);
    return axis;
}

// Logarithmic steps multiply and linear ones add: halfway from 100 to 10000 lies 1000 on the first
// axis and 5050 on the second. A count of 0 is taken as 1.
Extended FrequencyAxis::FrequencyAt(int step, int count) const {
    const Extended share = Extended(step) / std::max(count, 1);
    return logarithmic ? low * std::pow(Extended(high) / low, share) : low + (high - low) * share;
}

std::vector<FrequencyTick> FrequencyAxis::LogarithmicTicks(int length) const {
    const int span = high - low;
    int step = low < kKilohertz || span < kKilohertz ? 100 : span < 3 * kKilohertz ? 500 : kKilohertz;
    const Extended decades = std::log10(Extended(high) / low);

    std::vector<FrequencyTick> ticks;
    // Starts at the first multiple of the step strictly above the low end: 100 for a low end of
    // 20, 200 for 100. With equal ends the loop never runs, so the zero in `decades` divides
    // nothing.
    for (int frequency = (low + step) / step * step; frequency < high; frequency += step) {
        const int offset = SafeRound(std::log10(Extended(frequency) / low) * length / decades);
        if (offset >= length) break;
        ticks.push_back({frequency, offset});
        // From 1000 on, each power of ten makes the step ten times as long, so 900, 1000 is
        // followed by 2000, and 10000 by 20000.
        if (span >= kKilohertz && frequency >= kKilohertz && IsPowerOfTen(frequency)) step *= 10;
    }
    return ticks;
}

std::vector<FrequencyTick> FrequencyAxis::LinearTicks(int length, int labelCount) const {
    if (labelCount <= 0) return {};
    const int span = high - low;
    const int step = LinearTickStep(span / labelCount);
    // Rounded up, so that the labels kept are never closer than an even share of the span. For
    // 1000 to 5000 with 5 labels the gap is 800 and the step 500, which leaves 4000, 3000 and
    // 2000.
    const int gap = (span + labelCount - 1) / labelCount;

    std::vector<FrequencyTick> ticks;
    int last = high;
    for (int frequency = high / step * step - step; frequency > low; frequency -= step) {
        const int offset = SafeRound(Extended(frequency - low) * length / span);
        if (offset <= 0) break;
        if (frequency > last - gap) continue;
        ticks.push_back({frequency, offset});
        last = frequency;
    }
    return ticks;
}

FrequencyRange FrequencyAxis::Moved(RangePart part, int hertz) const {
    const int nyquist = TMediaInformation::GetNyquistFrequency();
    if (part == RangePart::Low) return MakeFrequencyRange(EnsureRangeInt(low + hertz, kLowestFrequency, high), high);
    if (part == RangePart::High) return MakeFrequencyRange(low, EnsureRangeInt(high + hertz, low, nyquist));
    const int span = high - low;
    // Limits the low end so that the whole span still fits. Moving 1000 to 5000 up by 20000 under
    // a Nyquist frequency of 22050 stops at 18050 to 22050.
    const int moved = EnsureRangeInt(low + hertz, kLowestFrequency, nyquist - span);
    return MakeFrequencyRange(moved, moved + span);
}

std::wstring FormatFrequencyLabel(int frequency) {
    if (frequency < kKilohertz) return std::to_wstring(frequency);
    return FormatNumber(L"##.##k", Extended(frequency) / kKilohertz);
}

}  // namespace sorvex
