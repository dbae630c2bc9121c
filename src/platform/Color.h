#pragma once

#include <cstdint>

namespace sorvex {

// 0x00BBGGRR, as GDI and the stored settings have it.
using Color = std::uint32_t;
// 0xAARRGGBB, as a 32-bit bitmap has it in memory.
using Pixel = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kYellow = 0x00FFFF;
inline constexpr std::uint32_t kRgbMask = 0xFFFFFF;

constexpr int RedOf(Color color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(Color color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int BlueOf(Color color) {
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr Color MakeColor(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr Pixel ToPixel(Color color) {
    return MakeColor(BlueOf(color), GreenOf(color), RedOf(color));
}
constexpr Color ToColor(Pixel pixel) {
    return ToPixel(pixel);
}

}  // namespace sorvex
