#pragma once

#include <optional>

#include "meters/common/StandardMeter.h"
#include "meters/other/scales/StraightScale.h"
#include "meters/other/scales/TimeScaleMeterProperty.h"

namespace sorvex {

// The time to show after `shown`: under a restriction it runs toward the true time, and snaps to it when near.
double FollowPlayingTime(double shown, double time, std::uint8_t restriction);

// A vertical scale of seconds that slides with the playing time.
class TMeterTimeScale final : public StandardMeter<TTimeScaleMeterProperty, std::optional<StraightScale>> {
public:
    using StandardMeter::StandardMeter;

private:
    using Scale = std::optional<StraightScale>;

    void LayOutChannel(const Channel& channel, Scale& scale) override;
    void DrawChannel(const Channel& channel, Scale& scale, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    double shownSeconds_ = 0;
};

}  // namespace sorvex
