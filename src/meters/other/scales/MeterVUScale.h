/*
 * Declares the vertical VU scale, which adds its layout, its drawing and two menus to what
 * LevelScaleMeter does.
 */
#pragma once

#include <optional>

#include "meters/other/scales/LevelScaleMeter.h"
#include "meters/other/scales/StraightScale.h"
#include "meters/other/scales/VUScaleMeterProperty.h"

namespace sorvex {

struct TVUScaleRenderData {
    VUScaleValue value;
    // Empty until LayOutChannel builds it; DrawChannel uses it without a check.
    std::optional<StraightScale> scale;
};

// A vertical scale of decibels that slides with the VU level.
class TMeterVUScale final : public LevelScaleMeter<TVUScaleMeterProperty, TVUScaleRenderData> {
public:
    using LevelScaleMeter::LevelScaleMeter;

private:
    void LayOutChannel(const Channel& channel, TVUScaleRenderData& data) override;
    void DrawChannel(const Channel& channel, TVUScaleRenderData& data, const TLevels& levels) override;
    void AddMovementMenuItems(Menu& menu) override;
};

}  // namespace sorvex
