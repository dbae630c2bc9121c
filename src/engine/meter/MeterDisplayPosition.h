#pragma once

#include <utility>

#include "platform/Geometry.h"
#include "platform/Scope.h"

namespace sorvex {

class TCustomMeter;

// Where one channel of a meter lies in the play view. It keeps its size within the meter's limits.
class TMeterDisplayPosition : Pinned {
public:
    explicit TMeterDisplayPosition(const TCustomMeter& meter) : meter_(meter) {}
    virtual ~TMeterDisplayPosition() = default;

    const Rect& GetBoundsRect() const { return bounds_; }
    int GetEdge(Edge edge) const { return bounds_[edge]; }
    int GetWidth() const { return bounds_.Width(); }
    int GetHeight() const { return bounds_.Height(); }

    // Keeps the top-left corner, and limits and snaps the size.
    void SetBoundsRect(const Rect& rect);
    // Keeps the opposite edge, and limits the size. A kind that must also snap it overrides this.
    virtual void MoveEdge(Edge edge, int position);
    // Moves the rectangle.
    void SetTopLeft(Point point) { bounds_ = bounds_.Moved(point - bounds_.TopLeft()); }
    // Limits and snaps the size again, after the meter's settings have changed.
    void ValidateSize();

    // The rectangle that a user preset has stored for this position; empty if it has none.
    const Rect& GetDesignRect() const { return design_; }
    void SetDesignRect(const Rect& rect) { design_ = rect; }

    // Whether the position needs a new bitmap; asking clears it.
    bool TakeResized() { return std::exchange(resized_, false); }

protected:
    const TCustomMeter& GetMeter() const { return meter_; }

    // The size from the opposite edge to `position` along that edge's axis, within the meter's limits.
    int LimitedSpan(Edge edge, int position) const;
    // The bounds with `edge` moved to lie `span` from its opposite.
    Rect WithSpan(Edge edge, int span) const;

private:
    void Store(const Rect& bounds);

    const TCustomMeter& meter_;
    Rect bounds_;
    Rect design_;
    bool frameShown_ = false;
    bool resized_ = false;
};

}  // namespace sorvex
