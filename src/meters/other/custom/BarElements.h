#pragma once

// Rows of segments that show a level or the playing position. Segment 0 is the lowest.

#include "meters/other/custom/Element.h"

namespace sorvex::custom {

ElementPtr MakeElement(const TCSTFuncPEAK& function, const ElementSetup& setup);
ElementPtr MakeElement(const TCSTFuncVU& function, const ElementSetup& setup);
ElementPtr MakeElement(const TCSTFuncSPB& function, const ElementSetup& setup);
ElementPtr MakeElement(const TCSTFuncPlay& function, const ElementSetup& setup);

}  // namespace sorvex::custom
