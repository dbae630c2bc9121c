#pragma once

#include <array>
#include <optional>

#include "foundation/Levels.h"
#include "platform/Bitmap.h"

namespace sorvex {

// The y of each sample of a frame.
using WaveRows = std::array<int, kSampleCount>;

// Where a wave is drawn, and in which colours.
struct WaveTarget {
    Bitmap& canvas;
    Rect plot;
    Color pen;
    Color background;
};

// Across the whole plot, on top of what is there.
void DrawWaveSnapshot(const WaveTarget& target, const WaveRows& rows);

// A wave that goes on from frame to frame. `step` is the pixels per sample, at most 1.
class WaveTrace {
public:
    // Overwrites the picture from left to right, again and again.
    void Sweep(const WaveTarget& target, const WaveRows& rows, Extended step);
    // Scrolls the picture to the left and comes in at the right edge.
    void Roll(const WaveTarget& target, const WaveRows& rows, Extended step);

private:
    Extended position_ = 0;  // in pixels
    std::optional<Point> lastPoint_;
};

}  // namespace sorvex
