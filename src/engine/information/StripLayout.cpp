/*
 * Measures the height of the information strip and paints it without its text. PaintEmptyStrip
 * sets no font, yet its indent depends on the canvas's current one, so the strip's font must be
 * selected first, as MeasureStrip does.
 */
#include "engine/information/StripLayout.h"

#include "engine/drawing/Frame.h"

namespace sorvex {
namespace {

constexpr int kPadding = 2;

}  // namespace

int MeasureStrip(Canvas& canvas, const TInformationProperty& settings, std::wstring_view text) {
    canvas.SetFont(settings.GetFont());
    const int frame = settings.GetBoolValue(Option::ShowFrame) ? FrameInset() : 0;
    // A blank stands in for an empty text to get one line's height. A text height of 15 without a
    // frame gives 15 + 2 * 2 = 19.
    return canvas.TextBounds({}, text.empty() ? L" " : text, DT_NOPREFIX).Height() + 2 * (kPadding + frame);
}

Rect PaintEmptyStrip(Canvas& canvas, const TInformationProperty& settings, const Rect& strip) {
    const Color background = settings.GetColor(ColorSlot::Background);
    canvas.FillRect(strip, background);
    const Rect client =
        settings.GetBoolValue(Option::ShowFrame) ? DrawFrame(canvas, strip, background, FrameOption::Roomy) : strip;
    canvas.SetTextColor(settings.GetColor(ColorSlot::Foreground));
    canvas.SetBrushColor(background);
    const int indent = canvas.TextExtent(L"W").width / 2;
    return {client.left + indent, client.top + kPadding, client.right - indent, client.bottom - kPadding};
}

}  // namespace sorvex
