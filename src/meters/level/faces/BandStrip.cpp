/*
 * Repeats the face's picture for each band once, giving every band its own palette entries.
 * Recolouring a band then needs no rebuilding, as Paint looks up each pixel's colour.
 */
#include "meters/level/faces/BandStrip.h"

namespace sorvex {
namespace {

constexpr int kGapEntry = 255;
constexpr int kWidestGap = 20;

}  // namespace

// The gap between bands is the red of the face's palette entry 255, at most 20 pixels.
BandStrip::BandStrip(const TAnimationBmp& face, int bandCount)
    : bandWidth_(face.Width()), pitch_(bandWidth_ + std::min(RedOf(face.GetPaletteColor(kGapEntry)), kWidestGap)) {
    image_.size = {(bandCount - 1) * pitch_ + bandWidth_, face.Height()};
    image_.indices.resize(image_.RowStart(face.Height()));
    for (int y = 0; y < face.Height(); ++y) {
        for (int band = 0; band < bandCount; ++band) {
            std::ranges::transform(face.Image().Row(y), image_.Row(y).begin() + band * pitch_, [band](int region) {
                // Region 1 of band 2 becomes 1 + 3 * 2 + 1 = 8. Entries must fit a byte, which
                // allows 85 bands.
                return static_cast<std::uint8_t>(region < kRegions ? FirstEntryOf(band) + region : 0);
            });
        }
    }
}

void BandStrip::Paint(const PixelView& target, int top) const {
    for (int y = 0; y < image_.size.height; ++y) {
        std::ranges::transform(image_.Row(y), target.Row(top + y).begin(),
                               [this](std::uint8_t i) { return pixels_[i]; });
    }
}

}  // namespace sorvex
