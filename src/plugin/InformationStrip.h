#pragma once

#include <string>

#include "engine/drawing/Frame.h"
#include "engine/information/InformationManager.h"
#include "engine/information/InformationProperty.h"
#include "foundation/MediaInformation.h"
#include "platform/Bitmap.h"

namespace sorvex {

// The strip across the top or the bottom of the picture that shows the first page of an information format.
class InformationStrip : Pinned, IMediaInformationListener {
public:
    InformationStrip() { TMediaInformation::AddListener(*this); }
    ~InformationStrip() { TMediaInformation::RemoveListener(*this); }

    // Both once per frame. The strip spans `rect`, whatever the margins; returns what it leaves of the play view.
    Rect LayOut(const Rect& rect, Rect playView);
    void Draw(Canvas& target);

private:
    void MediaInformationChanged() override { countdownMs_ = 0; }

    void Rebuild(int width);
    void RefreshText();

    TInformationProperty settings_;
    TInformationManager manager_;
    FrameTheme theme_;  // that the frame was drawn in
    Bitmap bitmap_;
    Point origin_;
    Rect textRect_;
    std::wstring text_;
    Extended countdownMs_ = 0;
};

}  // namespace sorvex
