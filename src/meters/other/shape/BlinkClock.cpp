/*
 * Turns the time played into blink phases, at most one per call, by counting down to the next step
 * and numbering the steps from 0 to 19.
 */
#include "meters/other/shape/BlinkClock.h"

#include <algorithm>
#include <utility>

namespace sorvex {

BlinkClock::BlinkClock(const IPropBlink& settings)
    : type_(settings.GetUsedBlinkType()),
      stepMs_(LowSevenBits(settings.GetBlinkSpeed()) * (type_ == BlinkType::OnOff ? 60 : 20)),
      remainingMs_(stepMs_) {}

std::optional<BlinkPhase> BlinkClock::Tick(Extended elapsedMs) {
    if (type_ == BlinkType::None) return std::nullopt;
    remainingMs_ -= elapsedMs;
    if (remainingMs_ > 0) return std::nullopt;
    // An overshoot shortens the next wait: with steps of 100 ms, being 30 ms late leaves 70. A
    // longer delay is not made up step by step.
    remainingMs_ = std::max(remainingMs_ + stepMs_, 0.0L);

    // Every type's period divides two ramps.
    constexpr int kRamp = BlinkPhase::kSteps;
    const int step = std::exchange(nextStep_, (nextStep_ + 1) % (2 * kRamp));
    if (type_ == BlinkType::OnOff) return step % 2 == 0 ? BlinkPhase::On() : BlinkPhase::Off();
    const bool rising = type_ == BlinkType::FadeIn || (type_ == BlinkType::FadeOutAndIn && step >= kRamp);
    return BlinkPhase{rising, step % kRamp};
}

}  // namespace sorvex
