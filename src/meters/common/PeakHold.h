#pragma once

#include <cstdint>

#include "foundation/FrameRateInfo.h"
#include "foundation/LevelScale.h"

namespace sorvex {

// A stored hold time, counted down by the measured frame interval.
class HoldTimer {
public:
    void Start(std::uint8_t holdTime) { remainingMs_ = holdTime * kHoldTimeUnitMs; }

    // Once per frame. False from the first frame that finds the time used up.
    bool Tick() {
        if (remainingMs_ <= 0) return false;
        remainingMs_ -= TFrameRateInfo::GetFrameInterval();
        return true;
    }

    Extended RemainingMs() const { return remainingMs_; }

private:
    Extended remainingMs_ = 0;
};

// The highest segment that a bar has lit lately.
class SegmentHold {
public:
    static constexpr int kNone = -1;

    int Segment() const { return segment_; }

    // Once per frame, before the bar is drawn.
    void Tick() {
        if (!timer_.Tick()) segment_ = kNone;
    }

    // Takes a segment above the held one.
    void Offer(int segment, std::uint8_t holdTime) {
        if (segment <= segment_) return;
        segment_ = segment;
        timer_.Start(holdTime);
    }

private:
    int segment_ = kNone;
    HoldTimer timer_;
};

}  // namespace sorvex
