#pragma once

#include <cstdint>
#include <span>

#include "foundation/aspects/ColorAspects.h"
#include "platform/Bitmap.h"

namespace sorvex {

// For many small fills, each of which would cost a call to GDI. What lies outside the bitmap is left out.
void FillPixels(const PixelView& pixels, const Rect& rect, Color color);

// Fills with `steps` bands, from the top or from the left; without a direction, with the first colour alone.
void FillGradient(Canvas& canvas, const Rect& rect, Color first, Color last, GradientDirection direction, int steps);
// The middle colour may be kNoColor.
void FillGradient3(Canvas& canvas, const Rect& rect, Color first, Color middle, Color last, GradientDirection direction,
                   int steps);

// Both move every pixel of the rectangles amount/256 of the way toward the colour. Fading also snaps a pixel that
// no longer moves, so that a trail dies out completely. A rectangle that begins outside the bitmap is skipped.
void FadeBitmapRects(Bitmap& bitmap, Color color, std::uint8_t amount, std::span<const Rect> rects);
void TintBitmapRects(Bitmap& bitmap, Color color, std::uint8_t amount, std::span<const Rect> rects);

// Component by component as MixColor; the fourth byte becomes 0.
constexpr Pixel MixPixel(Pixel from, Pixel to, std::uint8_t ratio) {
    return MixColor(from, to, ratio);
}

}  // namespace sorvex
