#include "engine/meter/Composition.h"

#include <algorithm>

namespace sorvex {
namespace {

// (over * alpha + under * (255 - alpha)) / 255, rounded, on two components at a time.
constexpr Pixel Blend(Pixel under, Pixel over, Pixel alpha) {
    constexpr Pixel kPair = 0xFF00FF;
    const auto mix = [alpha](Pixel a, Pixel b) {
        const Pixel sum = (a & kPair) * (255 - alpha) + (b & kPair) * alpha + 0x800080;
        return (sum + (sum >> 8 & kPair)) >> 8 & kPair;
    };
    return mix(under, over) | (mix(under >> 8, over >> 8) & 0xFF) << 8;
}

// `combine` takes the target's pixel and the source's, and gives the target's new one.
void CombinePixels(Bitmap& target, Point at, const Bitmap& source, auto combine) {
    const Rect to = source.Bounds().Moved(at).Intersection(target.Bounds());
    const Rect from = to.Moved(Point{} - at);
    const PixelView under = target.Pixels();
    const ConstPixelView over = source.Pixels();
    for (int y = to.top; y < to.bottom; ++y) {
        const auto row = under.Row(y, to);
        std::transform(row.begin(), row.end(), over.Row(y - at.y, from).begin(), row.begin(),
                       [combine](Pixel u, Pixel o) { return combine(u, o & kRgbMask); });
    }
}

}  // namespace

void Compose(Bitmap& target, Point at, const Bitmap& source, const Composition& how) {
    const Pixel flip = how.inverted ? kRgbMask : 0;
    const Pixel key = ToPixel(how.transparentColor);
    const Pixel alpha = how.alpha;
    const auto each = [&](auto combine) { CombinePixels(target, at, source, combine); };
    switch (how.mode) {
        case Transparency::Opaque: return each([=](Pixel, Pixel over) { return over ^ flip; });
        case Transparency::Translucent:
            return each([=](Pixel under, Pixel over) { return Blend(under, over ^ flip, alpha); });
        case Transparency::ColorKeyed:
            return each([=](Pixel under, Pixel over) { return over == key ? under : over ^ flip; });
        case Transparency::TranslucentColor:
            return each([=](Pixel under, Pixel over) {
                const Pixel tinted = Blend(under, key, alpha);
                return over == key ? tinted : over ^ flip;
            });
        case Transparency::KeyedAndTranslucent:
            return each([=](Pixel under, Pixel over) {
                const Pixel blended = Blend(under, over ^ flip, alpha);
                return over == key ? under : blended;
            });
    }
}

}  // namespace sorvex
