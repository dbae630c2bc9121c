#pragma once

#include <cstdint>

#include "foundation/aspects/PictureAspect.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"

namespace sorvex {

// Where a picture of that size lies in `area`, which it may overflow. Empty for an unknown draw type.
// With `rotationFit` a fitted picture is small enough to stay inside at any angle.
Rect FitPicture(Size picture, Size area, PictureDrawType type, bool rotationFit);

// All that decides how a picture comes out.
struct PictureStyle {
    Size area;
    PictureDrawType drawType = PictureDrawType::Centered;
    Color backColor = kBlack;
    std::uint8_t blendAlpha = 255;  // the picture's opacity
    bool permitLowQuality = false;
    bool rotationFit = false;
    int margin = 0;  // around the area, for what overflows it

    static PictureStyle Of(const IPropPicture& settings, Size area, Color backColor);

    Size BitmapSize() const { return area.Inflated(margin); }

    friend bool operator==(const PictureStyle&, const PictureStyle&) = default;
};

// Gives the bitmap the style's size and makes it the picture over its background. An empty image leaves just that.
void DrawPicture(Bitmap& bitmap, const Image& image, const PictureStyle& style);

}  // namespace sorvex
