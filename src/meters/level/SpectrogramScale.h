#pragma once

#include "meters/common/FrequencyAxis.h"
#include "meters/common/PlotScale.h"

namespace sorvex {

// Frequencies up the left side, and the columns' age along the bottom.
PlotScale CalcSpectrogramScale(Rect rect, const FrequencyAxis& axis, ScrollDirection direction, const BitmapFont& font);

}  // namespace sorvex
