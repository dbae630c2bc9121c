/*
 * Shows the VU level on a vertical sliding scale: VUScaleValue turns the levels into the value to
 * show, and StraightScale paints it.
 */
#include "meters/other/scales/MeterVUScale.h"

namespace sorvex {
namespace {

constexpr StraightScaleStyle kStyle{
    .sample = L"+00.0",
    .labelPattern = kDecibelPattern,
    .wholeLabelPattern = kWholeDecibelPattern,
    .valuePattern = kDecibelPattern,
};

}  // namespace

void TMeterVUScale::LayOutChannel(const Channel& channel, TVUScaleRenderData& data) {
    // The floor comes from data.value, so InitRenderData must have configured it before the
    // layout.
    data.scale.emplace(Settings(), kStyle, Settings().GetUsedScaleAlignment(), channel.rect, data.value.Floor());
}

void TMeterVUScale::DrawChannel(const Channel& channel, TVUScaleRenderData& data, const TLevels& levels) {
    data.scale->Paint(channel.canvas, data.value.Follow(levels), GetBackgroundColor());
}

void TMeterVUScale::AddMovementMenuItems(Menu& menu) {
    AddVUScaleModeMenu(menu, Settings());
    AddRestrictionSpeedMenu(menu, Settings());
}

}  // namespace sorvex
