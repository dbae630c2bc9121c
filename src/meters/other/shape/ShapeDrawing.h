#pragma once

#include "meters/other/shape/ShapeMeterProperty.h"
#include "platform/Bitmap.h"

namespace sorvex {

// Draws the chosen figures over the whole bitmap.
void DrawShapeFigures(Bitmap& canvas, const IPropShape& settings, Color line, Color fill);

}  // namespace sorvex
