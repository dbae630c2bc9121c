/*
 * Keeps one channel's rectangle within its meter's size limits. Changes of size, whether from a
 * new rectangle, a dragged edge or changed settings, end in Store, which raises the flag that
 * TakeResized hands out and clears.
 */
#include "engine/meter/MeterDisplayPosition.h"

#include "engine/meter/CustomMeter.h"

namespace sorvex {

void TMeterDisplayPosition::SetBoundsRect(const Rect& rect) {
    Store(Rect::At(rect.TopLeft(), meter_.FitSize(rect.Extent())));
}

void TMeterDisplayPosition::MoveEdge(Edge edge, int position) {
    Store(WithSpan(edge, LimitedSpan(edge, position)));
}

void TMeterDisplayPosition::ValidateSize() {
    // Toggling the frame can leave the outer size as it was, which Store's comparison would miss.
    // This must come before Store, which overwrites frameShown_.
    if (frameShown_ != meter_.GetShowFrame()) resized_ = true;
    // Here the maximum wins over a minimum that lies above it.
    const Size min = meter_.GetMinSizeWithFrame();
    const Size max = meter_.GetMaxSizeWithFrame();
    const Size limited{std::min(std::max(GetWidth(), min.width), max.width),
                       std::min(std::max(GetHeight(), min.height), max.height)};
    Store(Rect::At(bounds_.TopLeft(), meter_.AdjustSize(limited)));
}

int TMeterDisplayPosition::LimitedSpan(Edge edge, int position) const {
    // Growth counts outward from the edge: with left 100 and right 300, moving the left edge to 80
    // gives 20, so a span of 220. It is added to both axes, but only the edge's own axis is
    // returned.
    const int growth = edge == Edge::Left || edge == Edge::Top ? bounds_[edge] - position : position - bounds_[edge];
    const Size limited = meter_.LimitSize({GetWidth() + growth, GetHeight() + growth});
    return IsLeftOrRight(edge) ? limited.width : limited.height;
}

Rect TMeterDisplayPosition::WithSpan(Edge edge, int span) const {
    Rect rect = bounds_;
    switch (edge) {
        case Edge::Left: rect.left = rect.right - span; break;
        case Edge::Top: rect.top = rect.bottom - span; break;
        case Edge::Right: rect.right = rect.left + span; break;
        case Edge::Bottom: rect.bottom = rect.top + span; break;
    }
    return rect;
}

void TMeterDisplayPosition::Store(const Rect& bounds) {
    if (bounds.Extent() != bounds_.Extent()) resized_ = true;
    bounds_ = bounds;
    frameShown_ = meter_.GetShowFrame();
}

}  // namespace sorvex
