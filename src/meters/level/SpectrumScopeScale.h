#pragma once

#include "meters/common/FrequencyAxis.h"
#include "meters/common/PlotScale.h"

namespace sorvex {

// Decibels down the left side and frequencies along the bottom. Unless it is `labelled`, only its grid is of use,
// and the plot fills the rectangle.
PlotScale CalcSpectrumScopeScale(Rect rect, const FrequencyAxis& axis, const BitmapFont& font, bool labelled);

}  // namespace sorvex
