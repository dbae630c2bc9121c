#pragma once

// Colours that follow the play state, and animated ones.

#include "meters/other/custom/Element.h"

namespace sorvex::custom {

ElementPtr MakeElement(const TCSTFuncGrad& function, const ElementSetup& setup);
ElementPtr MakeElement(const TCSTFuncColor& function, const ElementSetup& setup);

}  // namespace sorvex::custom
