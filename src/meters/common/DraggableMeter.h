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
                return IsDragging() && (message.wParam & MK_LBUTTON) ? DragTo(message) : Handling::PassedOn;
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

    bool IsDragging() const { return TCustomMeter::GetCaptureMeter() == this; }
};

}  // namespace sorvex
