#include "meters/level/WaveLayers.h"

#include <algorithm>

#include "foundation/Colors.h"

namespace sorvex {
namespace {

// A layer's pixel has one bit of its green for "drawn" and, in the first layer, its blue for the age. GDI's drawing
// and erasing thus reset the age, which they are not sure to do to the fourth byte.
constexpr Pixel kDrawn = 0x100;
constexpr Pixel kAge = 0xFF;

}  // namespace

WaveLayers::WaveLayers(const Rect& plot, std::span<const Color> colors, Color background, std::uint8_t fadeStep)
    : plot_(plot), fadeStep_(fadeStep) {
    while (layers_.size() < colors.size()) layers_.emplace_back(Size{plot.right, plot.bottom});

    const std::array fresh{background, colors.front(), colors.back(), MixColor(colors.front(), colors.back(), 128)};
    for (std::size_t waves = 0; waves < fresh.size(); ++waves) {
        for (Pixel age = 0; age <= kAge; ++age)
            fades_[waves][age] = ToPixel(MixColor(fresh[waves], background, static_cast<std::uint8_t>(age)));
    }
}

WaveTarget WaveLayers::Target(int layer) {
    return {layers_[layer], plot_, ToColor(kDrawn), kBlack};
}

void WaveLayers::ComposeOnto(Bitmap& picture) {
    const PixelView firstLayer = layers_.front().Pixels();
    const PixelView lastLayer = layers_.back().Pixels();
    const PixelView shown = picture.Pixels();
    const Pixel drawnInSecond = layers_.size() > 1 ? kDrawn : 0;
    const Pixel step = fadeStep_;
    for (int y = plot_.top; y < plot_.bottom; ++y) {
        const auto first = firstLayer.Row(y, plot_);
        const auto second = lastLayer.Row(y, plot_);
        const auto row = shown.Row(y, plot_);
        for (std::size_t x = 0; x < row.size(); ++x) {
            const Pixel waves = ((first[x] & kDrawn) + 2 * (second[x] & drawnInSecond)) / kDrawn;
            row[x] = fades_[waves][first[x] & kAge];
        }
        if (step == 0) continue;
        for (Pixel& pixel : first) pixel = (pixel & kDrawn) | std::min((pixel & kAge) + step, kAge);
    }
}

}  // namespace sorvex
