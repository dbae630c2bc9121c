#pragma once

#include <span>
#include <vector>

#include "editor/controllers/PropertyController.h"

namespace sorvex {

// The controllers of one subject each. Controllers.cpp lists them.
ControllerList AboutControllers();
ControllerList ColorControllers();
ControllerList FrameControllers();
ControllerList OptionControllers();

// Those that accept the selection, in ascending order.
std::vector<const TCustomPropertyController*> ControllersFor(Selection objects);

// Replaces the rows by those of the selection, and refreshes them once.
void BuildRows(Selection objects, TValueInfoList& rows);

}  // namespace sorvex
