#pragma once

// Seven-segment digits of a level or of a time.

#include "meters/other/custom/Element.h"

namespace sorvex::custom {

ElementPtr MakeElement(const TCSTFunc7Seg& function, const ElementSetup& setup);

}  // namespace sorvex::custom
