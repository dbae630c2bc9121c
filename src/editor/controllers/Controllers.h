#pragma once

#include <span>
#include <vector>

#include "editor/controllers/PropertyController.h"

namespace sorvex {

// The controllers of one subject each. Controllers.cpp lists them.
ControllerList AboutControllers();
ControllerList BarControllers();
ControllerList ColorControllers();
ControllerList CustomMeterControllers();
ControllerList FaceControllers();
ControllerList FrameControllers();
ControllerList GlobalControllers();
ControllerList GraphControllers();
ControllerList LyricsControllers();
ControllerList MeterControllers();
ControllerList OptionControllers();
ControllerList PictureControllers();
ControllerList PresetControllers();
ControllerList ScaleControllers();
ControllerList ScopeControllers();
ControllerList ShapeControllers();
ControllerList TextControllers();

// Those that accept the selection, in ascending order.
std::vector<const TCustomPropertyController*> ControllersFor(Selection objects);

// Replaces the rows by those of the selection, and refreshes them once.
void BuildRows(Selection objects, TValueInfoList& rows);

}  // namespace sorvex
