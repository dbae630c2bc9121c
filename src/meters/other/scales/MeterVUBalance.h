#pragma once

#include <array>
#include <optional>

#include "meters/common/StandardMeter.h"
#include "meters/other/scales/StraightScale.h"
#include "meters/other/scales/VUBalanceMeterProperty.h"

namespace sorvex {

// The balance that is shown: under a restriction it trails the mean of the last four frames.
class SmoothedBalance {
public:
    // Once per frame.
    Extended Follow(Extended balance, std::uint8_t restriction);

private:
    std::array<Extended, 4> history_{};  // newest first
    Extended shown_ = 0;
};

// A horizontal scale of decibels that slides with the difference between the channels.
class TMeterVUBalance final : public StandardMeter<TVUBalanceMeterProperty, std::optional<StraightScale>> {
public:
    using StandardMeter::StandardMeter;

private:
    using Scale = std::optional<StraightScale>;

    void LayOutChannel(const Channel& channel, Scale& scale) override;
    void DrawChannel(const Channel& channel, Scale& scale, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    SmoothedBalance balance_;
};

}  // namespace sorvex
