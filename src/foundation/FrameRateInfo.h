#pragma once

#include "foundation/Numbers.h"
#include "foundation/VUSensitivity.h"

namespace sorvex {

// The measured frame rate, by which meters keep their speeds the same at any rate.
// It is renewed every 11 frames, from their median.
class TFrameRateInfo {
public:
    // Once per frame: by the clock, or with the time since the previous frame given.
    static void CountFrame();
    static void CountFrame(Extended elapsedMs);

    static Extended GetFrameRate();
    // The frame rate over 30.
    static Extended GetFrameRateRatio();
    // In milliseconds.
    static Extended GetFrameInterval();
    // The frames that a VU window spans; at least 1.
    static int GetVUResponseFrames(VUSensitivity sensitivity);
};

}  // namespace sorvex
