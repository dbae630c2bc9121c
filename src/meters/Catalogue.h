#pragma once

#include <span>

#include "engine/meter/MeterKind.h"

namespace sorvex {

// Every kind of meter, in ascending order of number.
std::span<const MeterKind> GetMeterKinds();

// Starts the foundation and hands the factory the list of kinds. Each library's entry points call it before
// anything else; only the first call does any work.
void StartLibrary();

}  // namespace sorvex
