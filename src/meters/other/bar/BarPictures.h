#pragma once

#include "meters/other/bar/BarLayout.h"
#include "platform/Bitmap.h"

namespace sorvex {

// A flexible bar over its whole length, once lit and once unlit. Frames are put together from the two.
struct BarPictures {
    Bitmap lit;
    Bitmap unlit;

    void Paint(const TFlexibleBarMeterProperty& settings, int positionIndex, const BarLayout& layout, Color background);
};

}  // namespace sorvex
