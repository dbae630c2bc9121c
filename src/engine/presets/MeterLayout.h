#pragma once

// The ways in which presets place their meters in an area whose top-left corner is (0, 0).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/meter/CustomMeter.h"
#include "engine/presets/PresetProperty.h"

namespace sorvex {

using MeterList = std::vector<std::unique_ptr<TCustomMeter>>;
using MeterSpan = std::span<const std::unique_ptr<TCustomMeter>>;

// The room between two positions or two meters.
struct Spacing {
    explicit Spacing(std::int16_t stored) : automatic(stored == kAutomaticSpacing), pixels(automatic ? 0 : stored) {}

    bool automatic;  // the free room is shared out equally
    int pixels;
};

// One meter, as large as it can be and centred, its positions in a row or in a column.
void CenterMeter(TCustomMeter& meter, Size area, FixedAlignment alignment, Spacing horz, Spacing vert);

// All meters one under the other, sharing the height. Free and unknown alignments move nothing.
void AutoStack(MeterSpan meters, Size area, UserAlignment alignment, Spacing horz, Spacing vert);

// Cascades the positions that have no stored rectangle.
void PlaceNewMeters(MeterSpan meters, Size area);

Size LimitedDesignSize(const TUserPresetProperty& settings);

// Puts every position that has a stored rectangle there, adapted from the design size to the area.
void Rearrange(MeterSpan meters, Size area, Size designSize, Rearrangement type);

}  // namespace sorvex
