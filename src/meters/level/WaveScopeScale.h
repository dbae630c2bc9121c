#pragma once

#include "meters/common/PlotScale.h"

namespace sorvex {

// Decibels from both edges toward the zero line, and a grid line for each millisecond or so. Unless it is
// `labelled`, only its grid is of use, and the plot takes the whole width.
PlotScale CalcWaveScopeScale(const Rect& rect, const BitmapFont& font, bool labelled);

}  // namespace sorvex
