#pragma once

#include "meters/common/StandardMeter.h"

namespace sorvex {

// A kind with a setting that is dragged with the left button. The setting changes live, and is saved when the
// button is released.
template <class PropertyClass, class RenderData>
class DraggableMeter : public StandardMeter<PropertyClass, RenderData> {
public:
    using StandardMeter<PropertyClass, RenderData>::StandardMeter;

    Handling HandleMessage(WindowMessage& message) override {
        switch (message.id) {
            case WM_LBUTTONDOWN:
                if (!this->PositionAt(message) || !BeginDrag(message.MousePoint())) return Handling::PassedOn;
                this->SetMouseCapture();
                return Handling::Taken;
            case WM_MOUSEMOVE:
                if (!IsDragging() || !(message.wParam & MK_LBUTTON)) return Handling::PassedOn;
                if (!FollowsOutside() && !this->PositionAt(message)) return Handling::PassedOn;
                return DragTo(message);
            case WM_LBUTTONUP:
                if (!IsDragging()) return Handling::PassedOn;
                this->ReleaseMouseCapture();
                this->Settings().SaveChanges();
                return Handling::Taken;
            default: return TCustomMeter::HandleMessage(message);
        }
    }

protected:
    // False refuses the drag.
    virtual bool BeginDrag(Point windowPoint) = 0;
    virtual Handling DragTo(const WindowMessage& move) = 0;
    // Whether the setting goes on changing while the pointer is away from the meter. It is saved at the release
    // wherever that is.
    virtual bool FollowsOutside() const { return true; }

    bool IsDragging() const { return TCustomMeter::GetCaptureMeter() == this; }
};

}  // namespace sorvex
