/*
 * Finds where an edge comes to rest: first the nearest grid line, then a border or neighbour's
 * edge that is at least as near and within 10 pixels.
 */
#include "engine/presets/design/Snapper.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/Numbers.h"

namespace sorvex {

Snap Snapper::SnapEdge(int position, Axis axis) const {
    constexpr int kReach = 10;
    const int pitch = Along(axis, grid).width;
    const int gridLine = SafeRound(Extended(position) / pitch) * pitch;

    Snap snap{gridLine, std::nullopt, gridLine - position};
    const auto offer = [&](int edge, std::optional<Rect> partner) {
        // On a grid of 8, an edge at 45 goes to 48, a pull of 3. A neighbour's edge at 42 is as
        // near and takes over; one at 41 is not.
        if (std::abs(edge - position) <= std::min(std::abs(snap.pull), kReach)) snap = {edge, partner, edge - position};
    };
    offer(Along(axis, area).width, std::nullopt);
    for (const Rect& neighbour : neighbours) {
        offer(Along(axis, neighbour).right, neighbour);
        offer(Along(axis, neighbour).left, neighbour);
    }
    return snap;
}

Snap Snapper::SnapRect(const Rect& rect, Axis axis) const {
    const Snap start = SnapEdge(Along(axis, rect).left, axis);
    const Snap end = SnapEdge(Along(axis, rect).right, axis);
    // A partner lets the start win over an end without one, even with the longer pull. Otherwise
    // equal pulls go to the end.
    const bool startWins = std::abs(start.pull) < std::abs(end.pull) || (start.partner && !end.partner);
    return startWins ? start : end;
}

}  // namespace sorvex
