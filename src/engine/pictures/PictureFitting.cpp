/*
 * Works out where a picture goes in an area, and draws it there over a background colour. The
 * scaling is written only for matching widths; where the heights must match, picture and area are
 * transposed, and the result is transposed back. DrawPicture uses that rectangle, and then blends
 * the whole bitmap with the background.
 */
#include "engine/pictures/PictureFitting.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/Fills.h"
#include "foundation/Numbers.h"

namespace sorvex {
namespace {

constexpr std::int64_t kLowQualityAbovePixels = 2560 * 1440;

// The height that goes with the area's width.
int ScaledHeight(Size picture, Size area) {
    // Keeps extreme shapes within range for the int arithmetic that follows: a picture 1 wide and
    // 60000 high, in an area 1920 wide, would need 115200000.
    constexpr int kLargest = 1 << 24;
    return std::min(SafeRound(Extended(picture.height) * area.width / picture.width), kLargest);
}

// Both scale the picture to the area's width.
Rect FitWidth(Size picture, Size area) {
    // A 1600x900 picture in a 1200x1000 area scales to a height of 675, which gives bars of 162.
    // Both bars are equal, so an odd remainder makes the picture one pixel higher, here 676.
    const int bar = (area.height - ScaledHeight(picture, area)) / 2;
    return {0, bar, area.width, area.height - bar};
}

Rect CoverWidth(Size picture, Size area, PictureDrawType type) {
    const int height = ScaledHeight(picture, area);
    // Zero or negative when covering. A square picture in a 1600x900 area gets a height of 1600
    // and a spare of -700, so top is -350 centred, 0 for left-top, and -700 for right-bottom.
    const int spare = area.height - height;
    const int top = type == PictureDrawType::CoverCentered  ? spare / 2
                    : type == PictureDrawType::CoverLeftTop ? 0
                                                            : spare;
    return Rect::At({0, top}, {area.width, height});
}

Rect Centered(Size size, const Rect& in) {
    return Rect::At({in.left + (in.Width() - size.width) / 2, in.top + (in.Height() - size.height) / 2}, size);
}

Size RotationSize(Size picture, Size area) {
    // The diagonal is scaled to the area's shorter side, so the picture fits at any angle. An
    // 800x600 picture has a diagonal of 1000, and in a 1920x1080 area becomes 864x648.
    const Extended diagonal = std::hypot(Extended(picture.width), Extended(picture.height));
    const Extended room = std::min(area.width, area.height);
    return {SafeTrunc(picture.width * room / diagonal), SafeTrunc(picture.height * room / diagonal)};
}

}  // namespace

Rect FitPicture(Size picture, Size area, PictureDrawType type, bool rotationFit) {
    // An empty picture must stop here, because the scaling divides by its width. The second test
    // relies on CoverRightBottom being the last type that is handled.
    if (picture.IsEmpty() || type > PictureDrawType::CoverRightBottom) return {};
    if (type == PictureDrawType::Centered) return Centered(picture, Rect::Of(area));
    if (type == PictureDrawType::Stretched) return Rect::Of(area);

    // Above 0 when the area is wider in shape than the picture.
    const auto wider = std::int64_t{area.width} * picture.height - std::int64_t{area.height} * picture.width;
    if (type == PictureDrawType::Fitted) {
        const Rect fitted =
            wider < 0 ? FitWidth(picture, area) : FitWidth(picture.Transposed(), area.Transposed()).Transposed();
        return rotationFit ? Centered(RotationSize(picture, area), fitted) : fitted;
    }
    return wider > 0 ? CoverWidth(picture, area, type)
                     : CoverWidth(picture.Transposed(), area.Transposed(), type).Transposed();
}

PictureStyle PictureStyle::Of(const IPropPicture& settings, Size area, Color backColor) {
    return {area, settings.GetPictureDrawType(), backColor, settings.GetBkGndBlendAlpha(),
            settings.GetPermitLowQuality()};
}

void DrawPicture(Bitmap& bitmap, const Image& image, const PictureStyle& style) {
    bitmap.SetSize(style.BitmapSize());
    bitmap.FillRect(bitmap.Bounds(), style.backColor);
    // Either case leaves the plain background.
    if (image.IsEmpty() || style.blendAlpha == 0) return;

    const Size size = image.Extent();
    const bool hurried = style.permitLowQuality && std::int64_t{size.width} * size.height > kLowQualityAbovePixels;
    // FitPicture places from the area's own origin; the margin then shifts the result into the
    // bitmap.
    const Rect place = FitPicture(size, style.area, style.drawType, style.rotationFit);
    (hurried ? image.Thumbnail() : image).Draw(bitmap, place.Moved({style.margin, style.margin}));

    // This also clears the alpha bytes that GDI+ leaves.
    const Pixel background = ToPixel(style.backColor);
    const std::uint8_t alpha = style.blendAlpha;
    for (Pixel& pixel : bitmap.Pixels().All()) pixel = MixPixel(background, pixel, alpha);
}

}  // namespace sorvex
