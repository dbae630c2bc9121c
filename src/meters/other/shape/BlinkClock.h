#pragma once

#include <optional>

#include "meters/other/shape/ShapeMeterProperty.h"

namespace sorvex {

// A step on the way from off to on, or back.
struct BlinkPhase {
    static constexpr int kSteps = 10;

    bool rising;
    int step;

    static constexpr BlinkPhase Off() { return {true, 0}; }
    static constexpr BlinkPhase On() { return {true, kSteps - 1}; }

    // The same brightness, reached from off.
    BlinkPhase AsRising() const { return {true, rising ? step : kSteps - 1 - step}; }
    Color Blend(Color off, Color on) const {
        return rising ? GetGradientColor(off, on, kSteps, step) : GetGradientColor(on, off, kSteps, step);
    }
};

class BlinkClock {
public:
    BlinkClock() = default;
    explicit BlinkClock(const IPropBlink& settings);

    // Once per frame of playing. Gives the new phase when a step is due.
    std::optional<BlinkPhase> Tick(Extended elapsedMs);

private:
    BlinkType type_ = BlinkType::None;
    int stepMs_ = 0;
    Extended remainingMs_ = 0;
    int nextStep_ = 0;
};

}  // namespace sorvex
