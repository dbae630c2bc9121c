/*
 * Implements the measures, pens and text output that the scales draw with. Graduation fixes the
 * pixels per unit once, and ScaleFigures measures its sample once, so both must be rebuilt when
 * size or font settings change.
 */
#include "meters/other/scales/ScaleScheme.h"

#include <utility>

namespace sorvex {

// The two ends lie on the first and last pixel, hence extent - 1: 101 pixels and a range of 2 give
// 100 / 4 = 25 pixels per unit.
Graduation::Graduation(const ScaleMeterProperty& settings, int extent)
    : range_(settings.GetUsedOneSideRange()),
      step_(settings.GetStepTenths()),
      pixelsPerUnit_(Extended(extent - 1) / (2 * range_)) {}

Pen MakeScalePen(const ScaleMeterProperty& settings, ColorSlot slot, PenStyle style) {
    return {settings.GetColor(slot), LowSevenBits(settings.GetScaleLineWidth()), style, PenEnds::Flat};
}

// builtIn_ is looked up from font_, not from the emptied parameter, so font_ must stay declared
// before it.
ScaleFigures::ScaleFigures(Font font, Color color, std::wstring_view sample)
    : font_(std::move(font)), builtIn_(BitmapFont::For(font_)), color_(color) {
    const Size extent = MeasureText(sample, font_);
    half_ = {(extent.width + 1) / 2, (extent.height + 1) / 2};
}

void ScaleFigures::Print(Canvas& canvas, std::wstring_view text, const Rect& rect) const {
    constexpr UINT kCentered = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    canvas.SetBrushClear();
    canvas.SetTextColor(color_);
    if (builtIn_) return builtIn_->Draw(canvas, text, rect, kCentered);
    canvas.SetFont(font_);
    canvas.TextIn(rect, text, kCentered);
}

}  // namespace sorvex
