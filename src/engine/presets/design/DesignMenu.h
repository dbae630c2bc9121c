#pragma once

#include "engine/presets/design/DesignPage.h"

namespace sorvex {

// The editing commands. `contextMeter`, if given, gets a submenu of its own.
void AddDesignMenuItems(Menu& menu, const DesignPage& page, TCustomMeter* contextMeter);

}  // namespace sorvex
