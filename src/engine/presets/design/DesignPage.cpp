/*
 * Lists the display positions of the meters and reorders the meter list, whose order is the
 * drawing order: the last meter lies on top.
 */
#include "engine/presets/design/DesignPage.h"

#include <algorithm>

namespace sorvex {

Positions AllPositions(MeterSpan meters) {
    Positions positions;
    for (const auto& meter : meters) {
        for (int i = 0; i < meter->GetPositionCount(); ++i) positions.push_back({meter.get(), i});
    }
    return positions;
}

Positions DesignPage::Selection() const {
    Positions positions = AllPositions(meters);
    std::erase_if(positions, [](PositionRef position) { return !position.IsSelected(); });
    return positions;
}

Size DesignPage::SnapGrid() const {
    constexpr int kWidest = 1 << 20;
    // The lower bound also keeps Snapper from dividing by a pitch of 0.
    return EnsureRangeSize(settings.GetSnapGrid(), {1, 1}, {kWidest, kWidest});
}

void DesignPage::BringToFront(const TCustomMeter& meter) const {
    // The partition puts the others first in their old order, so the meter ends up last: bringing
    // A forward in A, B, C gives B, C, A.
    std::ranges::stable_partition(meters, [&meter](const auto& other) { return other.get() != &meter; });
}

void DesignPage::SendToBack(const TCustomMeter& meter) const {
    std::ranges::stable_partition(meters, [&meter](const auto& other) { return other.get() == &meter; });
}

}  // namespace sorvex
