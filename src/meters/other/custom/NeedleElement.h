#pragma once

#include "engine/meter/CustomMeter.h"
#include "meters/other/custom/Element.h"

namespace sorvex::custom {

// A peak or VU needle: the only thing that is drawn on top of a custom face.
class NeedleElement {
public:
    NeedleElement(const TCSTFuncNeedle& function, const TCustomMeterProperty& settings);

    // Once per frame.
    void Draw(const Channel& channel, const Readings& readings);
    // The next drawing is on another canvas, or at another place.
    void ForgetWindow() { window_ = {}; }

private:
    bool IsPeak() const { return function_.code == FunctionCode::PeakNeedle; }
    Region MakeWindow(const Channel& channel) const;

    TCSTFuncNeedle function_;
    NeedleDial dial_;
    NeedleStyle style_;
    Color holdColor_;
    PeakNeedle::Speeds speeds_;
    Extended fullScale_;
    PeakNeedle peak_;
    Region window_;
};

}  // namespace sorvex::custom
