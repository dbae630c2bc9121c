#pragma once

#include <utility>

#include "foundation/Library.h"
#include "meters/common/DraggableMeter.h"
#include "meters/common/FrequencyAxis.h"

namespace sorvex {

// A kind that shows a range of frequencies. The range follows the settings and the media, and while it is limited
// it can be dragged: with Shift its high end, with Ctrl its low end, else the whole.
template <class PropertyClass, class RenderData>
class FrequencyRangeMeter : public DraggableMeter<PropertyClass, RenderData> {
    using Base = DraggableMeter<PropertyClass, RenderData>;

public:
    using Base::Base;

    Handling HandleMessage(WindowMessage& message) override {
        if (message.id != WM_SETCURSOR) return Base::HandleMessage(message);
        if (!IsRangeLimited() || !this->PositionAt(message)) return Handling::PassedOn;
        SetCursor(HandCursors(this->IsDragging() ? HandCursor::Closed : HandCursor::Open));
        message.result = TRUE;
        return Handling::Taken;
    }

protected:
    const FrequencyAxis& GetAxis() const { return axis_; }

    // An override calls this one.
    void ApplyProperty() override { axis_ = FrequencyAxis::InUse(this->Settings(), this->Settings()); }

    // The axis has stayed, but its frequencies may lie in other spectrum bytes. The layout may not have run yet.
    virtual void MapBins(RenderData& /*data*/) {}
    // By how many pixels a movement of the mouse raises the range.
    virtual int RisingPixels(Point movement) const { return movement.y; }

private:
    static constexpr int kHertzPerPixel = 10;

    bool IsRangeLimited() const { return this->Settings().GetLimitationSamplingRange(); }

    void MediaChanged() final {
        const FrequencyAxis before = std::exchange(axis_, FrequencyAxis::InUse(this->Settings(), this->Settings()));
        if (axis_ != before) this->InvalidateLayout();
        for (int i = 0; i < this->GetPositionCount(); ++i) {
            if (axis_ != before) {
                this->InitRenderData(this->GetRenderData(i), i);
            } else {
                MapBins(this->GetRenderData(i));
            }
        }
    }

    bool BeginDrag(Point windowPoint) final {
        if (!IsRangeLimited()) return false;
        lastPoint_ = windowPoint;
        SetCursor(HandCursors(HandCursor::Closed));
        return true;
    }

    Handling DragTo(const WindowMessage& move) final {
        const RangePart part = move.IsShiftDown()     ? RangePart::High
                               : move.IsControlDown() ? RangePart::Low
                                                      : RangePart::Whole;
        const Point movement = move.MousePoint() - std::exchange(lastPoint_, move.MousePoint());
        this->Settings().SetSamplingRange(axis_.Moved(part, RisingPixels(movement) * kHertzPerPixel));
        return Handling::Taken;
    }

    FrequencyAxis axis_;
    Point lastPoint_;
};

}  // namespace sorvex
