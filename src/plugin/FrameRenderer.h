#pragma once

#include <optional>

#include "engine/presets/CustomPreset.h"
#include "foundation/LevelAnalyzer.h"
#include "plugin/InformationStrip.h"
#include "plugin/PlayControls.h"

namespace sorvex {

// Makes a picture of each block of sound: measures it, lets the preset paint the play view, and paints what lies
// around and over that.
class FrameRenderer : Pinned {
public:
    ~FrameRenderer();

    void Render(TCustomPreset& preset, const TimedLevel& block, HDC dc, const Rect& rect);
    // The next frame paints everything, not only what moves.
    void RequestRedraw() { redraw_ = true; }
    PlayControls& Controls() { return controls_; }

private:
    void CountPlayingTime(bool playing);
    // What the margins and the information strip leave to the preset.
    Rect LayOutPlayView(const Rect& rect);
    void PublishPlayView(const Rect& rect, const Rect& playView);
    void Paint(Canvas& target, TCustomPreset& preset, const Rect& rect, const Rect& playView, bool settingsChanged);

    LevelAnalyzer analyzer_;
    PlayControls controls_;
    std::optional<InformationStrip> strip_;  // while it is shown
    bool elapsedRunning_ = false;
    bool redraw_ = false;
    Rect lastPlayView_;
    // Only while something is drawn over the preset, which would flicker if drawn straight on the screen.
    std::optional<Bitmap> backBuffer_;
};

}  // namespace sorvex
