#pragma once

#include "foundation/Numbers.h"
#include "platform/Bitmap.h"

namespace sorvex {

// A clockwise rotation.
struct Turn {
    double sine = 0;
    double cosine = 1;

    // An angle that is not finite is no turn.
    static Turn ByDegrees(Extended degrees);

    friend bool operator==(Turn, Turn) = default;
};

// Fills `rect` with the source turned about its centre, and with the background where that leaves a gap.
// It is done by hand, since not every GDI rotates a copy and none smooths it.
void DrawTurned(Bitmap& target, const Rect& rect, const Bitmap& source, Turn turn, Color background);

}  // namespace sorvex
