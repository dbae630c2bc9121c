/*
 * Works out the direction and the block pitch of a bar once from its settings, then maps fractions
 * to lit units and spans of pixels to rectangles. Spans count from the edge where the bar starts,
 * so callers need not care about the direction.
 */
#include "meters/other/bar/BarLayout.h"

#include <algorithm>

namespace sorvex {

BarLayout::BarLayout(const TFlexibleBarMeterProperty& settings, int positionIndex, Size size)
    : size_(size),
      direction_(settings.GetUsedDrawDirection()),
      hasBlocks_(settings.GetUsedDrawStyle() != BarDrawStyle::Filled) {
    if (settings.IsMirrored(Option::ReverseDrawDir, positionIndex))
        direction_ = static_cast<BarDirection>(static_cast<int>(direction_) ^ 1);
    if (!hasBlocks_) return;

    gap_ = LowSevenBits(settings.GetDrawBlockInterval());
    const int number = std::max<int>(LowSevenBits(settings.GetDrawBlockCount()), 1);
    const int room = IsVertical() ? Length() + gap_ : Length();
    // Rounding up may leave fewer blocks than asked for: 40 blocks on a width of 100 with a gap of
    // 1 get pitch 3, which makes 34 units.
    pitch_ = settings.GetUsedDrawStyle() == BarDrawStyle::BlocksBySize
                 ? number + gap_
                 : std::max((room + number - 1) / number, gap_ + 1);
}

int BarLayout::LitUnits(Extended fraction) const {
    if (!hasBlocks_) return SafeRound(Length() * fraction);
    // Any sound lights the first block.
    return fraction == 0 ? 0 : SafeRound(fraction * (UnitCount() - 1)) + 1;
}

Rect BarLayout::Stretch(int from, int to) const {
    const bool fromFarEdge = direction_ == BarDirection::RightToLeft || direction_ == BarDirection::BottomToTop;
    const int begin = fromFarEdge ? Length() - to : from;
    const int end = begin + to - from;
    const Rect stretch = IsVertical() ? Rect{0, begin, size_.width, end} : Rect{begin, 0, end, size_.height};
    // Cuts off what sticks out of the bar, such as the end of a last block that does not fit.
    return stretch.Intersection(Rect::Of(size_));
}

}  // namespace sorvex
