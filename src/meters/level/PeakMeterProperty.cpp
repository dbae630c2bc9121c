/*
 * Sets the defaults and choices of the peak meter's settings and turns its segment levels into
 * label texts.
 */
#include "meters/level/PeakMeterProperty.h"

#include <cstdlib>

namespace sorvex {

TPeakMeterProperty::TPeakMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TPeakMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::Foreground, ColorSlot::Background, ColorSlot::Segment1, ColorSlot::Segment2},
          .options = {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame},
          .sizeLimits = {.min = {1, 1}},
      }),
      IPropChannel(
          {ChannelMode::Left, ChannelMode::Right, ChannelMode::Mixed, ChannelMode::Higher, ChannelMode::Independent},
          ChannelMode::Mixed),
      IPropSegment1_2Color(0),
      IPropPeakSegmentLevels(L"Segment") {}

GuideLabels TPeakMeterProperty::GetGuideLabels() const {
    GuideLabels labels{L"-~"};
    std::wstring previous;
    for (int i = 1; i < kPeakSegmentCount; ++i) {
        // Rounds down before dropping the sign, so -2.5 becomes 3; the 64-bit type keeps the
        // absolute value from overflowing.
        std::wstring label = std::to_wstring(std::abs(std::int64_t{SafeFloor(GetSegment(i))}));
        // Levels of -6, -6 and -3 yield 6, a blank and 3.
        if (label != previous) labels[i] = previous = std::move(label);
    }
    return labels;
}

}  // namespace sorvex
