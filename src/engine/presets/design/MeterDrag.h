#pragma once

#include "engine/presets/design/DesignPage.h"
#include "engine/presets/design/Grip.h"
#include "engine/presets/design/Snapper.h"

namespace sorvex {

// A position that is being moved or resized. If it is selected, the rest of the selection follows it.
class MeterDrag {
public:
    MeterDrag(const DesignPage& page, PositionRef dragged, Grip grip, Point start);

    Grip GetGrip() const { return grip_; }
    void MoveTo(Point point, bool snapping);
    // With the canvas's pen: the outline, and a line along each neighbour's edge that was met.
    void PaintGuides(Canvas& canvas) const;

private:
    Snapper MakeSnapper(bool snapping) const;
    void Move(Point by, const Snapper& snapper, bool snapping);
    void Resize(Point by, const Snapper& snapper);
    void Follow(PositionRef follower, const Rect& before) const;

    const DesignPage& page_;
    PositionRef dragged_;
    Grip grip_;
    Point start_;
    Rect startRect_;
    Snap snapX_;
    Snap snapY_;
};

}  // namespace sorvex
