/*
 * Fills rectangles with a plain colour or a gradient, and moves existing pixels toward a colour.
 * Gradients go through the canvas band by band; the other functions write to the pixels directly.
 * Fading and tinting share one template and differ only in the snap.
 */
#include "engine/drawing/Fills.h"

#include <algorithm>

namespace sorvex {
namespace {

template <bool kSnap>
void MoveToward(Bitmap& bitmap, Color color, std::uint8_t amount, std::span<const Rect> rects) {
    // p + floor((c - p) * amount / 256) is (p * (256 - amount) + c * amount) >> 8, which fits 16 bits,
    // so red and blue can be worked side by side.
    constexpr Pixel kRedBlue = 0xFF00FF;
    constexpr Pixel kGreen = 0x00FF00;
    const Pixel goal = ToPixel(color);
    const Pixel keep = 256 - amount;
    const Pixel goalRedBlue = (goal & kRedBlue) * amount;
    const Pixel goalGreen = (goal & kGreen) * amount;

    const PixelView pixels = bitmap.Pixels();
    // Rectangles are worked in turn, so pixels where two overlap move twice.
    for (const Rect& wanted : rects) {
        if (wanted.left < 0 || wanted.top < 0) continue;
        const Rect rect = wanted.Intersection(bitmap.Bounds());
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (Pixel& pixel : pixels.Row(y, rect)) {
                const Pixel moved = (((pixel & kRedBlue) * keep + goalRedBlue) >> 8 & kRedBlue) |
                                    (((pixel & kGreen) * keep + goalGreen) >> 8 & kGreen);
                // Rounding down stalls a rising component: from 250 toward 255 with amount 32, it
                // stays at 250. A falling one still moves, as from 5 to 4 on the way to 0. The
                // snap waits until no component moves.
                pixel = kSnap && moved == (pixel & kRgbMask) ? goal : moved;
            }
        }
    }
}

}  // namespace

void FillPixels(const PixelView& pixels, const Rect& rect, Color color) {
    const Rect inside = rect.Intersection(Rect::Of(pixels.Extent()));
    for (int y = inside.top; y < inside.bottom; ++y) std::ranges::fill(pixels.Row(y, inside), ToPixel(color));
}

void FillGradient(Canvas& canvas, const Rect& rect, Color first, Color last, GradientDirection direction, int steps) {
    FillGradient3(canvas, rect, first, kNoColor, last, direction, steps);
}

void FillGradient3(Canvas& canvas, const Rect& rect, Color first, Color middle, Color last, GradientDirection direction,
                   int steps) {
    if (direction == GradientDirection::None) return canvas.FillRect(rect, first);

    steps = std::max(steps, 1);
    const bool vertical = direction == GradientDirection::Vertical;
    // Bands are worked out from left to right; a vertical gradient is transposed before and after.
    const Rect across = vertical ? rect.Transposed() : rect;
    const std::int64_t step = std::int64_t{across.Width()} * 1024 / steps;
    // In 1024ths of a pixel: a width of 100 in 3 steps has inner edges at 33 and 66. The last edge
    // comes from the rectangle, because rounding would give 99 and leave a column bare. With more
    // steps than pixels, some bands are empty.
    const auto edge = [&](int i) { return i == steps ? across.right : across.left + static_cast<int>(i * step >> 10); };
    for (int i = 0; i < steps; ++i) {
        const Rect band{edge(i), across.top, edge(i + 1), across.bottom};
        canvas.FillRect(vertical ? band.Transposed() : band, GetPassageGradientColor(first, middle, last, steps, i));
    }
}

void FadeBitmapRects(Bitmap& bitmap, Color color, std::uint8_t amount, std::span<const Rect> rects) {
    MoveToward<true>(bitmap, color, amount, rects);
}

void TintBitmapRects(Bitmap& bitmap, Color color, std::uint8_t amount, std::span<const Rect> rects) {
    MoveToward<false>(bitmap, color, amount, rects);
}

}  // namespace sorvex
