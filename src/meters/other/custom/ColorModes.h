#pragma once

#include <vector>

#include "meters/other/custom/CustomMeterProperty.h"

namespace sorvex::custom {

// The lit and the unlit colour of each entry. `palette` is the face's own, in which some modes find a colour,
// a brightness or a shift for each entry.
std::vector<LampColors> ComputeFunctionColors(const Lamps& lamps, const Palette& palette,
                                              const TCustomMeterProperty& settings);

}  // namespace sorvex::custom
