/*
 * Turns frame times into a frame rate that the whole library shares. CountFrame collects rates
 * until the array is full, then renews rate, interval and VU windows together; the getters just
 * read them, and return the initial values until the first batch is complete.
 */
#include "foundation/FrameRateInfo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/SorvexInformation.h"
#include "platform/Clock.h"

namespace sorvex {
namespace {

constexpr Extended kReferenceRate = 30;

struct Measurement {
    std::int64_t lastCounter = 0;
    Extended rate = kReferenceRate;
    Extended interval = 40;
    PerSensitivity<int> vuFrames{{5, 8, 10}};
    std::array<Extended, 11> samples{};
    std::size_t sampleCount = 0;
};
constinit Measurement measured;

}  // namespace

void TFrameRateInfo::CountFrame() {
    const std::int64_t now = PerformanceCounter();
    // At least one tick, so that the rate never divides by 0. The first call measures from counter
    // 0, and the median drops that outlier.
    const std::int64_t ticks = std::max<std::int64_t>(now - std::exchange(measured.lastCounter, now), 1);
    CountFrame(Extended(ticks) / Extended(PerformanceTicksPerMs()));
}

void TFrameRateInfo::CountFrame(Extended elapsedMs) {
    auto& samples = measured.samples;
    samples[measured.sampleCount++] = 1000 / elapsedMs;
    if (measured.sampleCount < samples.size()) return;

    measured.sampleCount = 0;
    std::ranges::sort(samples);
    // Sorting loses the order of the frames, which no longer matters once the batch is full.
    measured.rate = samples[samples.size() / 2];
    measured.interval = 1000 / measured.rate;
    for (const VUSensitivity sensitivity : kVUSensitivities) {
        const Extended frames = TSorvexInformation::VUResponseSpeed(sensitivity) / measured.interval;
        // A response of 320 ms at 40 ms per frame spans 8 frames.
        measured.vuFrames[sensitivity] = std::max(1, SafeRound(frames));
    }
}

Extended TFrameRateInfo::GetFrameRate() {
    return measured.rate;
}

Extended TFrameRateInfo::GetFrameRateRatio() {
    return measured.rate / kReferenceRate;
}

Extended TFrameRateInfo::GetFrameInterval() {
    return measured.interval;
}

int TFrameRateInfo::GetVUResponseFrames(VUSensitivity sensitivity) {
    return measured.vuFrames[sensitivity];
}

}  // namespace sorvex
