/*
 * Keeps a ready-made bitmap of the strip and copies it to the picture each frame. LayOut must run
 * before Draw, as it rebuilds the bitmap when needed and sets the origin that Draw copies to. The
 * text is written anew only when countdownMs_ runs out, and a change of media information sets
 * that to zero.
 */
#include "plugin/InformationStrip.h"

#include <algorithm>

#include "engine/information/StripLayout.h"
#include "engine/meter/CustomMeter.h"
#include "foundation/FrameRateInfo.h"

namespace sorvex {

Rect InformationStrip::LayOut(const Rect& rect, Rect playView) {
    const int width = std::max(rect.Width(), 1);
    // The poll stands first so that it happens on every frame, whatever the other tests say.
    if (settings_.PollExternalChange() || width != bitmap_.Width() || theme_ != GetFrameTheme()) Rebuild(width);

    if (settings_.GetPlacement() == StripPlacement::Top) {
        origin_ = rect.TopLeft();
        playView.top += bitmap_.Height();
    } else {
        origin_ = {rect.left, rect.bottom - bitmap_.Height()};
        playView.bottom -= bitmap_.Height();
    }
    return playView;
}

void InformationStrip::Draw(Canvas& target) {
    countdownMs_ -= TFrameRateInfo::GetFrameInterval();
    if (countdownMs_ <= 0) {
        RefreshText();
        // Carries the overrun into the next wait: at -10 with an interval of 1000, 990 remain. A
        // longer overrun is dropped at zero.
        countdownMs_ = std::max(countdownMs_ + manager_.GetPageInterval(0), 0.0L);
    }
    target.Copy(origin_, bitmap_, bitmap_.Bounds());
}

void InformationStrip::Rebuild(int width) {
    const std::wstring& format = settings_.GetFormat();
    if (format != manager_.GetFormat()) manager_ = TInformationManager(format);
    theme_ = GetFrameTheme();
    // The repainted strip has no text yet, so the next Draw must write it.
    countdownMs_ = 0;

    // The strip is as high as the format has lines, whatever text they give.
    bitmap_.SetSize({width, std::min(MeasureStrip(bitmap_, settings_, format), kLargestMeterExtent)});
    textRect_ = PaintEmptyStrip(bitmap_, settings_, bitmap_.Bounds());
}

void InformationStrip::RefreshText() {
    if (textRect_.IsEmpty()) return;
    manager_.GetPageText(0, text_);
    bitmap_.FillRect(textRect_);
    bitmap_.TextIn(textRect_, text_, settings_.GetAlignmentFlag() | DT_NOPREFIX);
}

}  // namespace sorvex
