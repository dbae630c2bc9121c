#pragma once

// Lamps and gauges that show the settings.

#include "meters/other/custom/Element.h"

namespace sorvex::custom {

ElementPtr MakeElement(const TCSTFuncProp& function, const ElementSetup& setup);

}  // namespace sorvex::custom
