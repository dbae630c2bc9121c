/*
 * Picks the colour of an intensity step by the pattern in the settings, one step at a time or as a
 * table for every byte value. The settings are held by reference and read at each call, so a
 * finished table does not follow later changes.
 */
#include "meters/common/IntensityColors.h"

namespace sorvex {

Color IntensityColors::At(int count, int index) const {
    const Color specified = pattern_.GetEffectiveSpecifiedColor();
    switch (pattern_.GetColorPattern()) {
        case IntensityPattern::Arbitrary:
            // The arbitrary colours are stored strongest first, so step 0 takes the last entry and
            // the top step of 256 takes entry 0. An index equal to `count` would give -1.
            return arbitrary_.GetEffectiveArbitraryColor(kArbitraryColorCount - 1 -
                                                         index * kArbitraryColorCount / count);
        case IntensityPattern::SpecifiedToBackground: return GetGradientColor(background_, specified, count, index);
        case IntensityPattern::WhiteToSpecifiedToBackground:
            return GetGradientColor3(background_, specified, kWhite, count, index);
        default: return GetRainbowColorFromBlack(count, index);
    }
}

std::array<Pixel, 256> IntensityColors::PixelTable() const {
    std::array<Pixel, 256> table;
    const int count = static_cast<int>(table.size());
    for (int i = 0; i < count; ++i) table[i] = ToPixel(At(count, i));
    return table;
}

}  // namespace sorvex
