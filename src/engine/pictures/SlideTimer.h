#pragma once

#include <algorithm>

#include "foundation/FrameRateInfo.h"

namespace sorvex {

// The playing time that a slide has left.
class SlideTimer {
public:
    void Start(int seconds) { remainingMs_ = seconds * Extended(1000); }
    // What the last slide has overrun is taken off this one.
    void Continue(int seconds) { remainingMs_ = std::max(seconds * 1000 + std::min(remainingMs_, 0.0L), 0.0L); }

    // Once per frame. Tells whether the time is up.
    bool Tick() { return (remainingMs_ -= TFrameRateInfo::GetFrameInterval()) <= 0; }

private:
    Extended remainingMs_ = 0;
};

}  // namespace sorvex
