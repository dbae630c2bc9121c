#pragma once

#include "platform/Text.h"

namespace sorvex {

// The names of the installed font families, sorted, each once.
Strings ListInstalledFonts();

}  // namespace sorvex
