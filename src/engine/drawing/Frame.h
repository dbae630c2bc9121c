#pragma once

#include <cstdint>

#include "foundation/aspects/ColorAspects.h"
#include "platform/Canvas.h"

namespace sorvex {

// Any stored value but Square is rounded.
enum class FrameStyle : std::uint8_t { Square, Rounded };

// How the frames of all meters look. The active preset sets it.
struct FrameTheme {
    Hls color;
    int width = 0;
    FrameStyle style = FrameStyle::Square;
    GradientDirection gradient = GradientDirection::None;

    bool IsRounded() const { return style != FrameStyle::Square; }
    // With colour and width brought into the range that can be drawn.
    FrameTheme Limited() const;

    friend bool operator==(const FrameTheme&, const FrameTheme&) = default;
};

const FrameTheme& GetFrameTheme();
void SetFrameTheme(const FrameTheme& theme);

// The frame's light and dark colour.
Color ThemeColor1();
Color ThemeColor2();
// What a frame takes on each side: its band and its bevel.
int FrameInset();

// How close the client rectangle comes to a rounded frame. Tight is one pixel more on every side.
enum class FrameOption { Roomy, Tight };

// Fills the rectangle with the background, unless that is kNoColor, and paints the frame on it. Returns the client
// rectangle, all zero when no room is left. `inside`, if given, receives the area that the frame encloses.
// Leaves the canvas unclipped.
Rect DrawFrame(Canvas& canvas, const Rect& rect, Color background, FrameOption option, Region* inside = nullptr);

}  // namespace sorvex
