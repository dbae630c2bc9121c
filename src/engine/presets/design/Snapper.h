#pragma once

#include <optional>
#include <vector>

#include "engine/presets/design/Axis.h"
#include "platform/Geometry.h"

namespace sorvex {

// Where a dragged edge comes to rest.
struct Snap {
    int position = 0;
    std::optional<Rect> partner;  // the neighbour that has an edge there
    int pull = 0;                 // how far that is from where the mouse put the edge
};

// Pulls edges to the nearest grid line, or to the area's far border or a neighbour's edge if that is as near.
struct Snapper {
    Size area;
    Size grid;                     // 1 by 1 pulls nothing
    std::vector<Rect> neighbours;  // the later wins a tie

    Snap SnapEdge(int position, Axis axis) const;
    // Of the two edges of a rectangle that moves as a whole, the one that snaps better.
    Snap SnapRect(const Rect& rect, Axis axis) const;
};

}  // namespace sorvex
