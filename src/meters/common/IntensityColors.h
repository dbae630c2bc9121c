#pragma once

#include <array>

#include "foundation/aspects/ColorAspects.h"
#include "foundation/settings/CustomProperty.h"

namespace sorvex {

// Turns an intensity into a colour by a settings object's pattern.
class IntensityColors {
public:
    IntensityColors(const IPropColorPattern2& pattern, const IPropArbitraryColor16& arbitrary, Color background)
        : pattern_(pattern), arbitrary_(arbitrary), background_(background) {}

    // Step `index` of `count`, from silence to the strongest.
    Color At(int count, int index) const;
    // For each intensity of 0..255.
    std::array<Pixel, 256> PixelTable() const;

private:
    const IPropColorPattern2& pattern_;
    const IPropArbitraryColor16& arbitrary_;
    Color background_;
};

// The editor's rows that the pattern has no use for.
inline DisabledItems RowsUnusedBy(IntensityPattern pattern) {
    return pattern == IntensityPattern::Arbitrary ? DisabledItems{} : DisabledItems{DisabledItem::ArbitraryColors};
}

}  // namespace sorvex
