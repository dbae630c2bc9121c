#pragma once

#include "foundation/aspects/ChannelAspect.h"
#include "platform/Canvas.h"

namespace sorvex {

// Centres on `bounds` the icon that tells what a display position shows. An unknown mode has none.
void DrawChannelIcon(Canvas& target, const Rect& bounds, ChannelMode mode, int positionIndex);

}  // namespace sorvex
