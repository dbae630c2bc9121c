#pragma once

#include <bitset>

#include "meters/level/FrequencyGraphMeterProperty.h"
#include "meters/level/HistoryGraphMeter.h"

namespace sorvex {

// The history of the spectrum's level at up to ten frequencies.
class TMeterFrequencyGraph final : public HistoryGraphMeter<TFrequencyGraphMeterProperty> {
public:
    using HistoryGraphMeter::HistoryGraphMeter;

private:
    std::vector<Color> GetLevelColors() const override;
    void DrawCurve(Canvas& canvas, const HistoryGraph& graph, HistoryRenderData::Curve& curve,
                   const TLevels& levels) const override;
    void AddLevelMenus(Menu& menu) override;

    int GetPickupCount() const { return std::min<int>(Settings().GetNumberOfPickupFrequency(), kGraphPickupCount); }

    std::bitset<kGraphPickupCount> hidden_;  // from the menu; not stored
};

}  // namespace sorvex
