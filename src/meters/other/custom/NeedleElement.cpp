/*
 * Draws a peak or VU needle over the face, clipped to its window. Construction settles dial,
 * colours and width from the function and the settings; each draw turns the current reading into a
 * deflection and, for peaks, also moves the needle's state on, so it must run once per frame. The
 * window is built at the first draw and kept until it is forgotten.
 */
#include "meters/other/custom/NeedleElement.h"

namespace sorvex::custom {

// Members are initialised in the order of their declaration, so what IsPeak() reads must be
// declared before dial_.
NeedleElement::NeedleElement(const TCSTFuncNeedle& function, const TCustomMeterProperty& settings)
    : function_(function),
      dial_{function.pivot, function.length, function.startAngle, function.sweepAngle,
            IsPeak() ? NeedleDial::Rounding::HalfToEven : NeedleDial::Rounding::HalfAwayFromZero},
      holdColor_(ShiftColorHLS(settings.GetEffectiveAPKNeedleColorHold(), function.hueShift, 0, 0)),
      speeds_{settings.GetAPKAttenuationSpeedAnalyze(), LowSevenBits(settings.GetAPKAttenuationSpeedHold()),
              LowSevenBits(settings.GetAPKPeakHoldTime())},
      fullScale_(VUFullScale(settings.GetZeroVUInUse())) {
    const Color color = IsPeak() ? settings.GetEffectiveAPKNeedleColorAnalyze() : settings.GetEffectiveAVUNeedleColor();
    const int width = IsPeak() ? settings.GetAPKNeedleWidth() : settings.GetAVUNeedleWidth();
    style_ = {ShiftColorHLS(color, function.hueShift, 0, 0), function.width > 0 ? function.width : width};
}

void NeedleElement::Draw(const Channel& channel, const Readings& readings) {
    if (!window_) window_ = MakeWindow(channel);
    // Set up before the clip changes, so the channel's clip comes back even if drawing throws.
    const ScopeExit restore([&] { channel.canvas.SetClip(channel.clip); });
    channel.canvas.SetClip(window_);

    const Point origin = channel.rect.TopLeft();
    if (IsPeak()) peak_.Follow(readings.Peak(function_.channel), speeds_, PeakNeedle::Rest::Pinned);
    // The hold needle goes first, so the live one lies on top where they cross.
    if (peak_.IsHolding() && function_.showsHold) {
        DrawHoldNeedle(channel.canvas, dial_.NeedleAt(peak_.HoldDeflection(), origin), holdColor_);
    }
    const Extended deflection =
        IsPeak() ? peak_.Deflection() : VUDeflection(readings.RMS(function_.channel), fullScale_);
    DrawNeedle(channel.canvas, dial_.NeedleAt(deflection, origin), style_);
}

Region NeedleElement::MakeWindow(const Channel& channel) const {
    // Starts from the whole canvas, so that the outside kinds have an area to subtract from.
    Region window(channel.canvas.Bounds());
    if (channel.clip) window.Intersect(channel.clip);

    // The table gives the window relative to the channel's top left corner.
    const Rect r = function_.windowRect.Moved(channel.rect.TopLeft());
    // GDI's elliptic regions leave out one more row and column than its ellipses.
    const auto ellipse = [&r] { return Region(CreateEllipticRgn(r.left, r.top, r.right + 1, r.bottom + 1)); };
    switch (function_.window) {
        case NeedleWindow::InsideRectangle: window.Intersect(Region(r)); break;
        case NeedleWindow::OutsideRectangle: window.Subtract(Region(r)); break;
        case NeedleWindow::InsideEllipse: window.Intersect(ellipse()); break;
        case NeedleWindow::OutsideEllipse: window.Subtract(ellipse()); break;
        case NeedleWindow::Everywhere: break;
    }
    return window;
}

}  // namespace sorvex::custom
