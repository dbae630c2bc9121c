#pragma once

#include "platform/Color.h"

namespace sorvex {

// What a stored colour may hold instead of a colour.
inline constexpr Color kNoColor = 0x1FFFFFFF;
inline constexpr Color kDefaultColor = 0x20000000;
inline constexpr Color kRainbowColor = 0x40000000;

constexpr Color ResolveDefaultColor(Color color, Color defaultColor) {
    return color == kDefaultColor ? defaultColor : color;
}

inline constexpr int kHlsMax = 240;

// Hue, luminance and saturation, each 0..240.
struct Hls {
    int hue = 0;
    int luminance = 0;
    int saturation = 0;

    friend bool operator==(const Hls&, const Hls&) = default;
};

// A grey has no hue of its own and gets `hueOfGrey`.
Hls RGBToHLS(Color color, int hueOfGrey = 0);
// The hue may be any number; it goes round.
Color HLSToRGB(Hls hls);

// `ratio` runs from 0 (all `from`) to 255 (all `to`).
constexpr Color MixColor(Color from, Color to, std::uint8_t ratio) {
    const auto mix = [ratio](int a, int b) { return a + (b - a) * ratio / 255; };
    return MakeColor(mix(RedOf(from), RedOf(to)), mix(GreenOf(from), GreenOf(to)), mix(BlueOf(from), BlueOf(to)));
}

// The percentages move luminance and saturation that far toward their maximum or, when negative, toward 0.
Color ShiftColorHLS(Color color, int hueShift, int luminancePercent, int saturationPercent);

// The colour of an unlit segment: from the background (adjustment 0) to a dull form of the lit colour (20).
Color MakeLightsOutColor(Color lit, Color background, std::uint8_t adjustment);

// Step `index` of a ramp of `count` colours.
Color GetGradientColor(Color first, Color last, int count, int index);
Color GetGradientColor3(Color first, Color middle, Color last, int count, int index);
// Through `passage`, or straight when that is kNoColor.
Color GetPassageGradientColor(Color first, Color passage, Color last, int count, int index);
// These three end in red, and begin with violet, dark blue and black.
Color GetRainbowColor(int count, int index);
Color GetRainbowColorFromDark(int count, int index);
Color GetRainbowColorFromBlack(int count, int index);

// From red at 0 to a dark blue at `max`.
Color GetHueRampColor(int max, int value);

}  // namespace sorvex
