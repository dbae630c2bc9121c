/*
 * Turns a bitmap by going through the target's pixels and finding for each the point of the source
 * that lands on it, so that no target pixel is left out. DrawTurned moves that point along a row
 * in fixed-point steps, and Sampler mixes the four source pixels around it. Without a turn the
 * source is simply copied.
 */
#include "meters/other/picture/Turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvex {
namespace {

// With 16 bits of fraction.
using Fixed = std::int64_t;

Fixed ToFixed(double value) {
    return RoundHalfAwayFromZero(value * 65536);
}

// Red, green and blue with 16 bits each, so that one multiplication scales them all.
constexpr std::uint64_t kSpreadMask = 0xFF'00FF'00FF;

// Blue stays in the lowest bits, red stays at bit 16 and green moves up to bit 32: 0x112233
// becomes 0x22'0011'0033.
constexpr std::uint64_t Spread(Pixel pixel) {
    return (pixel | std::uint64_t{pixel} << 24) & kSpreadMask;
}

constexpr std::uint64_t Mix(std::uint64_t from, std::uint64_t to, Fixed position) {
    // The weight is the top 8 bits of the fraction. The two weights add up to 256, so a channel
    // reaches at most 255 * 256 = 65280 and cannot carry into its neighbour.
    const auto weight = static_cast<std::uint64_t>(position >> 8 & 0xFF);
    return (from * (256 - weight) + to * weight) >> 8 & kSpreadMask;
}

// Reads a bitmap between its pixels, and beyond its edges.
class Sampler {
public:
    Sampler(const Bitmap& source, Color background)
        : pixels_(source.Pixels().All().data()), size_(source.Extent()), background_(ToPixel(background)) {}

    Pixel operator()(Fixed x, Fixed y) const {
        const Fixed left = x >> 16;
        const Fixed top = y >> 16;
        if (left >= 0 && top >= 0 && left < size_.width - 1 && top < size_.height - 1) {
            const Pixel* above = pixels_ + top * size_.width + left;
            const Pixel* below = above + size_.width;
            return Blend(above[0], above[1], below[0], below[1], x, y);
        }
        // One pixel outside the edge is still mixed, half source and half background, which
        // smooths the border; farther out there is nothing left to mix.
        if (left < -1 || top < -1 || left >= size_.width || top >= size_.height) return background_;
        return Blend(At(left, top), At(left + 1, top), At(left, top + 1), At(left + 1, top + 1), x, y);
    }

private:
    static Pixel Blend(Pixel a, Pixel b, Pixel c, Pixel d, Fixed x, Fixed y) {
        const std::uint64_t mixed = Mix(Mix(Spread(a), Spread(b), x), Mix(Spread(c), Spread(d), x), y);
        return static_cast<Pixel>(mixed | mixed >> 24) & kRgbMask;
    }

    Pixel At(Fixed x, Fixed y) const {
        return x >= 0 && y >= 0 && x < size_.width && y < size_.height ? pixels_[y * size_.width + x] : background_;
    }

    const Pixel* pixels_;
    Size size_;
    Pixel background_;
};

}  // namespace

Turn Turn::ByDegrees(Extended degrees) {
    if (!std::isfinite(degrees)) return {};
    // Whole turns are taken off first, so 360 degrees gives exactly sine 0 and cosine 1, which
    // DrawTurned treats as no turn.
    const auto radians = static_cast<double>(std::fmod(degrees, 360)) * std::numbers::pi / 180;
    return {std::sin(radians), std::cos(radians)};
}

void DrawTurned(Bitmap& target, const Rect& rect, const Bitmap& source, Turn turn, Color background) {
    const Point centre{rect.Width() / 2, rect.Height() / 2};
    const Point sourceCentre{source.Width() / 2, source.Height() / 2};
    if (turn == Turn()) return target.Copy(rect.TopLeft(), source, Rect::At(sourceCentre - centre, rect.Extent()));

    const Sampler sample(source, background);
    const PixelView pixels = target.Pixels();
    const Fixed sine = ToFixed(turn.sine);
    const Fixed cosine = ToFixed(turn.cosine);
    for (int row = 0; row < rect.Height(); ++row) {
        // The middle of the row's first pixel, turned back.
        const double dx = 0.5 - centre.x;
        const double dy = row + 0.5 - centre.y;
        // Each row starts from an exact position, so the rounding of the steps adds up only within
        // a row: at most 1/131072 of a pixel per step.
        Fixed x = ToFixed(turn.cosine * dx + turn.sine * dy + sourceCentre.x - 0.5);
        Fixed y = ToFixed(turn.cosine * dy - turn.sine * dx + sourceCentre.y - 0.5);
        for (Pixel& pixel : pixels.Row(rect.top + row, rect)) {
            pixel = sample(x, y);
            x += cosine;
            y -= sine;
        }
    }
}

}  // namespace sorvex
