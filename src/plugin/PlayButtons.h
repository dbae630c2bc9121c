#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/SorvexInformation.h"
#include "platform/Bitmap.h"

namespace sorvex {

// From left to right.
enum class PlayButton { IntroPlay, Rewind, Forward, Repeat, ABRepeat, SpeedDown, Speed, SpeedUp, Info, Setting };
inline constexpr int kPlayButtonCount = 10;

// The row of play-control buttons: where they lie and how they look.
class PlayButtons {
public:
    PlayButtons();

    // An unknown position is the centre.
    void Place(const Rect& view, ControlPosition position);
    const Rect& Bounds() const { return bounds_; }
    std::optional<PlayButton> ButtonAt(Point point) const;

    // A button that is held down looks as it would in its next state.
    void Draw(Canvas& target, PlayButton button, int state, bool pressed) const;
    // Writes the playback rate on the Speed button.
    void ShowRate(double rate);

private:
    Rect BoundsOf(PlayButton button) const;

    std::array<std::vector<Bitmap>, kPlayButtonCount> bitmaps_;  // one for each state
    Rect bounds_;
};

}  // namespace sorvex
