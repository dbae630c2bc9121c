#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "meters/level/WaveTrace.h"

namespace sorvex {

// A layer for each of one or two waves, from which the picture is composed, so that waves can mix where they cross
// and fade as they age.
class WaveLayers {
public:
    // `fadeStep` is what a pixel's age of 0..255 grows by in each frame.
    WaveLayers(const Rect& plot, std::span<const Color> colors, Color background, std::uint8_t fadeStep);

    WaveTarget Target(int layer);
    // Once per frame.
    void ComposeOnto(Bitmap& picture);

private:
    using Fade = std::array<Pixel, 256>;  // by age

    Rect plot_;
    std::uint8_t fadeStep_;
    std::vector<Bitmap> layers_;
    std::array<Fade, 4> fades_;  // of no wave, the first, the second and both
};

}  // namespace sorvex
