#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Levels.h"
#include "foundation/aspects/AxisAspects.h"
#include "platform/Bitmap.h"

namespace sorvex {

// Moves the picture in `plot` sideways, and returns the columns that have come free; they keep their old pixels.
// An unknown direction is left to right.
Rect ScrollPlot(Bitmap& bitmap, const Rect& plot, ScrollDirection direction, int pixels = 1);

// Paces a picture that scrolls with the sound: it stands still when the player's time stamp does.
class StampStepper {
public:
    // Once per frame.
    bool StepIsDue(const TLevels& levels);

private:
    std::optional<std::int64_t> lastStamp_;
    int repeatCount_ = 0;
};

}  // namespace sorvex
