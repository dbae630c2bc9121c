#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "platform/Geometry.h"

namespace sorvex {

// The part of a rectangle that the mouse holds.
enum class Grip { Inside, Left, BottomLeft, Bottom, BottomRight, Right, TopRight, Top, TopLeft };

// Nothing outside the rectangle.
std::optional<Grip> HitTestRect(const Rect& rect, Point point);

// The edges that the grip moves, in the order in which they move. Inside has none: it moves the whole.
std::span<const Edge> EdgesOf(Grip grip);
HCURSOR DesignCursors(Grip grip);

}  // namespace sorvex
