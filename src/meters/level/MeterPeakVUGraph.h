#pragma once

#include "meters/level/HistoryGraphMeter.h"
#include "meters/level/PeakVUGraphMeterProperty.h"

namespace sorvex {

// The history of the peak level and of the VU level.
class TMeterPeakVUGraph final : public HistoryGraphMeter<TPeakVUGraphMeterProperty> {
public:
    using HistoryGraphMeter::HistoryGraphMeter;

private:
    std::vector<Color> GetLevelColors() const override;
    void DrawCurve(Canvas& canvas, const HistoryGraph& graph, HistoryRenderData::Curve& curve,
                   const TLevels& levels) const override;
    void AddLevelMenus(Menu& menu) override;

    VUSensitivity GetSensitivity() const;
};

}  // namespace sorvex
