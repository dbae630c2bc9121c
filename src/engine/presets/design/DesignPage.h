#pragma once

#include <functional>
#include <vector>

#include "engine/presets/MeterLayout.h"

namespace sorvex {

// One display position of a meter.
struct PositionRef {
    TCustomMeter* meter;
    int index;

    TMeterDisplayPosition* operator->() const { return &meter->GetDisplayPosition(index); }
    Rect Bounds() const { return (*this)->GetBoundsRect(); }
    bool IsSelected() const { return meter->GetPositionInverted(index); }
    void Select(bool selected) const { meter->SetPositionInverted(index, selected); }

    friend bool operator==(PositionRef, PositionRef) = default;
};
using Positions = std::vector<PositionRef>;

// In drawing order.
Positions AllPositions(MeterSpan meters);

// What the user has forbidden the mouse to do.
struct DesignLocks {
    bool meterLock = false;  // it only selects
    bool fixZOrder = false;  // a press does not bring a meter to the front
    bool noResize = false;
};

// What design mode works on.
struct DesignPage {
    MeterList& meters;
    const TUserPresetProperty& settings;
    DesignLocks& locks;
    Size area;
    std::function<void()> repaint;  // after every edit

    Positions Selection() const;
    // At least 1 by 1.
    Size SnapGrid() const;
    void BringToFront(const TCustomMeter& meter) const;
    void SendToBack(const TCustomMeter& meter) const;
};

}  // namespace sorvex
