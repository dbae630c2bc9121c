/*
 * Converts colours between RGB and an HLS scale of 0..240, and builds colour ramps on top of that.
 * The gradient functions mix RGB values by a ratio of 0..255 from GradientRatio. The rainbow
 * functions instead turn the step into a hue that falls to 0, which is red, and let HLSToRGB make
 * the colour. Nothing here keeps state.
 */
#include "foundation/Colors.h"

#include <algorithm>
#include <cstdint>

#include "foundation/Numbers.h"

namespace sorvex {
namespace {

// Where step `index` lies between two colours `steps` apart, in fixed point with 10 fraction bits.
std::uint8_t GradientRatio(int steps, int index) {
    // With 4 steps, index 2 gives 65535 * 2 >> 10 = 127 and index 4 gives 255. The index must lie
    // in 0..steps, as the cast wraps larger results: index 5 would give 63. Steps must not be 0.
    return static_cast<std::uint8_t>(std::int64_t{0x3FFFF / steps} * index >> 10);
}

int RainbowHue(int span, int count, int index) {
    if (count < 2) return 0;
    // With span 190 and 5 colours, index 1 gives 190 - 47 = 143. Negative indexes stay at the
    // span, and those past the end at 0.
    return std::max(0, span - SafeTrunc(Extended(span) / (count - 1) * std::max(index, 0)));
}

Color PureColor(int hue) {
    return HLSToRGB({hue, kHlsMax / 2, kHlsMax});
}

int ShiftPercent(int value, int percent) {
    // A value of 40 becomes 140 at +50 percent, since the way up is 200, and 20 at -50 percent.
    if (percent > 0) return value + SafeTrunc(Extended(kHlsMax - value) / 100 * percent);
    return percent < 0 ? SafeTrunc(Extended(value) / 100 * (percent + 100)) : value;
}

}  // namespace

Hls RGBToHLS(Color color, int hueOfGrey) {
    const auto scaled = [](int component) { return static_cast<float>(Extended(component) / 255 * kHlsMax); };
    const float r = scaled(RedOf(color));
    const float g = scaled(GreenOf(color));
    const float b = scaled(BlueOf(color));
    // The maximum is one of these very floats, so the equality tests below are exact.
    const Extended max = std::max({r, g, b});
    const Extended min = std::min({r, g, b});

    const int luminance = SafeRound((max + min) / 2);
    // Leaving here for greys also keeps the divisions below from having a zero divisor.
    if (max == min) return {hueOfGrey, luminance, 0};
    const Extended spread = max - min;
    const int saturation =
        SafeRound(spread / (luminance <= kHlsMax / 2 ? max + min : 2 * kHlsMax - max - min) * kHlsMax);

    const auto distance = [&](float component) { return static_cast<float>((max - component) / spread); };
    // Each sector is 40 wide, counted from red at 0, green at 2 (hue 80) or blue at 4 (hue 160). A
    // red with more blue than green comes out negative: (255, 0, 128) gives -20, which wraps to
    // 220.
    const float sector = b == max   ? 4 + distance(g) - distance(r)
                         : g == max ? 2 + distance(r) - distance(b)
                                    : distance(b) - distance(g);
    const int hue = SafeRound(40 * Extended(sector));
    return {hue < 0 ? hue + kHlsMax : hue, luminance, saturation};
}

Color HLSToRGB(Hls hls) {
    const Extended l = hls.luminance;
    const Extended s = hls.saturation;
    // This is the highest component times 240; the lowest lies as far below the luminance as the
    // highest lies above it. Luminance 120 at saturation 240 gives 57600, hence 240 and 0.
    const auto product = static_cast<float>(l <= kHlsMax / 2 ? (s + kHlsMax) * l : (l + s - l * s / kHlsMax) * kHlsMax);
    const Extended low = static_cast<float>((2 * kHlsMax * l - product) / kHlsMax);
    const Extended high = product / kHlsMax;

    const auto component = [&](int hueOffset) {
        // The remainder may be as low as -239 and the offset -80, so two full turns are added to
        // keep the sum positive.
        const int hue = (hls.hue % kHlsMax + hueOffset + 2 * kHlsMax) % kHlsMax;
        const auto value = static_cast<float>(hls.saturation == 0 ? l
                                              : hue < 40          ? low + (high - low) * hue / 40
                                              : hue < 120         ? high
                                              : hue < 160         ? low + (high - low) * (160 - hue) / 40
                                                                  : low);
        return std::clamp(SafeRound(Extended(value) / kHlsMax * 255), 0, 255);
    };
    // Red, green and blue read the same curve a third of a turn apart. Hue 0 reads it at 80, 0 and
    // 160, which is high, low, low: red.
    return MakeColor(component(80), component(0), component(-80));
}

Color ShiftColorHLS(Color color, int hueShift, int luminancePercent, int saturationPercent) {
    const Hls hls = RGBToHLS(color);
    return HLSToRGB({hls.hue + hueShift, ShiftPercent(hls.luminance, luminancePercent),
                     ShiftPercent(hls.saturation, saturationPercent)});
}

Color MakeLightsOutColor(Color lit, Color background, std::uint8_t adjustment) {
    if (adjustment == 0) return background;
    const Hls hls = RGBToHLS(lit);
    const Color dull = HLSToRGB({hls.hue, 80, std::min(80, SafeRound(hls.saturation / 2.0L))});
    // The 21 colours are the adjustments 0..20; a larger one would overrun GradientRatio's range.
    // The dull form has a third of the full luminance and at most a third of the full saturation.
    return GetGradientColor(background, dull, 21, adjustment);
}

Color GetGradientColor(Color first, Color last, int count, int index) {
    return count < 2 ? first : MixColor(first, last, GradientRatio(count - 1, index));
}

Color GetGradientColor3(Color first, Color middle, Color last, int count, int index) {
    if (count < 2) return first;
    // The second half is cut into count - half steps, so the last index would stop one step short
    // of `last`. With 5 colours, index 2 is the middle, index 3 has ratio 85 and index 4 is
    // returned here.
    if (index == count - 1) return last;
    const int half = count / 2;
    return index < half ? MixColor(first, middle, GradientRatio(half, index))
                        : MixColor(middle, last, GradientRatio(count - half, index - half));
}

Color GetPassageGradientColor(Color first, Color passage, Color last, int count, int index) {
    return passage == kNoColor ? GetGradientColor(first, last, count, index)
                               : GetGradientColor3(first, passage, last, count, index);
}

Color GetRainbowColor(int count, int index) {
    return PureColor(RainbowHue(190, count, index));
}

Color GetRainbowColorFromDark(int count, int index) {
    const int hue = RainbowHue(240, count, index);
    // Above 170 the hue stands still, and luminance and saturation make the ramp: 240 gives
    // luminance 40 and saturation 120, 200 gives 40 and 160.
    return hue > 170 ? HLSToRGB({170, std::max(40, 240 - hue), std::min(240, 360 - hue)}) : PureColor(hue);
}

Color GetRainbowColorFromBlack(int count, int index) {
    const int hue = RainbowHue(200, count, index);
    // Hue 200 has luminance 0, hue 180 has 40; from 160 down the colours are pure.
    return hue > 160 ? HLSToRGB({hue, std::max(0, 80 - 2 * (hue - 160)), kHlsMax}) : PureColor(hue);
}

Color GetHueRampColor(int max, int value) {
    const int hue = ScaleInt(value, 0, max, 0, 140);
    return HLSToRGB({hue, ScaleInt(hue, 0, 200, 130, 30), kHlsMax});
}

}  // namespace sorvex
