/*
 * Moves or resizes one position as the mouse goes, with the rest of the selection in its wake.
 * Each MoveTo builds a Snapper from the rectangles that stand still, places the dragged one, and
 * then lets the followers make the same step. The Snaps found on the way stay in snapX_ and
 * snapY_, from which PaintGuides draws.
 */
#include "engine/presets/design/MeterDrag.h"

#include <algorithm>
#include <ranges>

namespace sorvex {
namespace {

// A line one pixel wide just inside the dragged edge that has met the partner, as long as both together.
Rect GuideLine(const Rect& bounds, const Snap& snap, Axis axis) {
    const Rect own = Along(axis, bounds);
    const Rect partner = Along(axis, *snap.partner);
    // The right side is exclusive: if bounds from 100 to 160 met a partner at 160, the line fills
    // column 159.
    const int x = snap.position == own.left ? own.left : own.right - 1;
    return Along(axis, Rect{x, std::min(own.top, partner.top), x + 1, std::max(own.bottom, partner.bottom)});
}

}  // namespace

MeterDrag::MeterDrag(const DesignPage& page, PositionRef dragged, Grip grip, Point start)
    : page_(page), dragged_(dragged), grip_(grip), start_(start), startRect_(dragged.Bounds()) {}

void MeterDrag::MoveTo(Point point, bool snapping) {
    // Followers go by the change in this one step, so the bounds are needed from before it.
    const Rect before = dragged_.Bounds();
    const Snapper snapper = MakeSnapper(snapping);
    // The way is measured from the press and not from the last step, so earlier pulls do not add
    // up.
    grip_ == Grip::Inside ? Move(point - start_, snapper, snapping) : Resize(point - start_, snapper);
    if (!dragged_.IsSelected()) return;
    for (const PositionRef position : page_.Selection()) {
        if (position != dragged_) Follow(position, before);
    }
}

void MeterDrag::PaintGuides(Canvas& canvas) const {
    const Rect bounds = dragged_.Bounds();
    canvas.Rectangle(bounds);
    if (snapX_.partner) canvas.FillRect(GuideLine(bounds, snapX_, Axis::Horizontal), canvas.GetPen().color);
    if (snapY_.partner) canvas.FillRect(GuideLine(bounds, snapY_, Axis::Vertical), canvas.GetPen().color);
}

Snapper MeterDrag::MakeSnapper(bool snapping) const {
    // A 1 by 1 grid leaves a resized edge where the mouse put it, yet a neighbour's edge exactly
    // there still counts as met.
    Snapper snapper{page_.area, snapping ? page_.SnapGrid() : Size{1, 1}};
    // From the top down, so that on a tie the lowest meter wins, being the later neighbour.
    for (const auto& meter : page_.meters | std::views::reverse) {
        for (const PositionRef position : AllPositions({&meter, 1})) {
            // Whatever moves along is left out, or the dragged rectangle would snap to its own old
            // place.
            const bool moves = position == dragged_ || (dragged_.IsSelected() && position.IsSelected());
            if (!moves) snapper.neighbours.push_back(position.Bounds());
        }
    }
    return snapper;
}

void MeterDrag::Move(Point by, const Snapper& snapper, bool snapping) {
    const Rect moved = startRect_.Moved(by);
    snapX_ = snapping ? snapper.SnapRect(moved, Axis::Horizontal) : Snap();
    snapY_ = snapping ? snapper.SnapRect(moved, Axis::Vertical) : Snap();
    dragged_->SetBoundsRect(moved.Moved({snapX_.pull, snapY_.pull}));
}

void MeterDrag::Resize(Point by, const Snapper& snapper) {
    for (const Edge edge : EdgesOf(grip_)) {
        Snap& snap = IsLeftOrRight(edge) ? snapX_ : snapY_;
        snap = snapper.SnapEdge(startRect_.Moved(by)[edge], IsLeftOrRight(edge) ? Axis::Horizontal : Axis::Vertical);
        dragged_->MoveEdge(edge, snap.position);
    }
}

void MeterDrag::Follow(PositionRef follower, const Rect& before) const {
    const Rect now = dragged_.Bounds();
    if (grip_ == Grip::Inside) follower->SetBoundsRect(follower.Bounds().Moved(now.TopLeft() - before.TopLeft()));
    // A follower changes by the same number of pixels: if the dragged left edge went from 100 to
    // 96, its own goes 4 to the left. For Inside no edge passes the test.
    for (const Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
        if (std::ranges::count(EdgesOf(grip_), edge) > 0)
            follower->MoveEdge(edge, follower->GetEdge(edge) + now[edge] - before[edge]);
    }
    follower->ValidateSize();
}

}  // namespace sorvex
