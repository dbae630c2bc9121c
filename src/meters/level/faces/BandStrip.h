#pragma once

#include <algorithm>
#include <array>

#include "engine/faces/AnimationBmp.h"

namespace sorvex {

// One row of segments: a spectrum face, which is the picture of one segment, repeated for every band.
class BandStrip {
public:
    // A face paints with its entries 0, 1 and 2; any other is background.
    static constexpr int kRegions = 3;
    using BandColors = std::array<Color, kRegions>;

    BandStrip(const TAnimationBmp& face, int bandCount);

    Size Extent() const { return image_.size; }
    int BandWidth() const { return bandWidth_; }
    // From one band to the next.
    int Pitch() const { return pitch_; }

    void SetBackground(Color color) { pixels_[0] = ToPixel(color); }
    void SetColors(int band, const BandColors& colors) {
        std::ranges::transform(colors, pixels_.begin() + FirstEntryOf(band), ToPixel);
    }
    // Into a picture of the strip's width, from its line `top` down.
    void Paint(const PixelView& target, int top) const;

private:
    static int FirstEntryOf(int band) { return 1 + kRegions * band; }

    int bandWidth_;
    int pitch_;
    IndexedImage image_;
    std::array<Pixel, kPaletteSize> pixels_{};
};

}  // namespace sorvex
