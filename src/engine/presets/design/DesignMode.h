#pragma once

#include <optional>
#include <vector>

#include "engine/presets/design/DesignMenu.h"
#include "engine/presets/design/MeterDrag.h"
#include "foundation/PlayerWindows.h"

namespace sorvex {

// The editing of a user preset with the mouse, from entering design mode to leaving it. It changes only the meters'
// bounds, order and selection; the preset must keep the same meters meanwhile.
class DesignMode : Pinned {
public:
    explicit DesignMode(DesignPage page);
    // Clears the selection.
    ~DesignMode();

    void SetArea(Size area) { page_.area = area; }
    // To what it was on entering.
    void RestoreMeterOrder();

    Handling HandleMessage(const WindowMessage& message);
    void AddMenuItems(Menu& menu, TCustomMeter* contextMeter) const { AddDesignMenuItems(menu, page_, contextMeter); }

    void PaintSnapGrid(Bitmap& canvas) const;
    void PaintOverlay(Canvas& canvas) const;

private:
    struct Hit {
        PositionRef position;
        Grip grip;
    };

    // The topmost position under a point of the play view.
    std::optional<Hit> HitTest(Point point) const;
    bool CanResize(const TCustomMeter& meter, Grip grip) const;

    bool ButtonDown(const WindowMessage& message);
    bool MouseMoved(const WindowMessage& message);
    bool ButtonUp();
    bool ChooseCursor() const;

    DesignPage page_;
    std::vector<const TCustomMeter*> orderBackup_;
    std::optional<MeterDrag> drag_;
    std::optional<Line> rubberBand_;  // from the press to the pointer
    std::optional<PlayerMouseCapture> capture_;
};

}  // namespace sorvex
