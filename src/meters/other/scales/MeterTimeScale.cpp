/*
 * Shows the elapsed or remaining time on a sliding scale. In each draw the time is read from the
 * player, passed through FollowPlayingTime and painted; shownSeconds_ carries the shown time over
 * to the next draw, where the restricted movement goes on from it.
 */
#include "meters/other/scales/MeterTimeScale.h"

#include <algorithm>
#include <cmath>

#include "foundation/Playback.h"
#include "meters/other/scales/ScaleMenus.h"
#include "meters/other/scales/ScaleMotion.h"

namespace sorvex {
namespace {

constexpr SpeedRestriction kRestriction{1.3L, 300};
constexpr StraightScaleStyle kStyle{
    .sample = L"0000.0",
    .labelPattern = L"0.0;-0.0;0",
    .wholeLabelPattern = L"0",
    .valuePattern = L"#0.0;#0.0;0",
};

double ReadPlayingTime(TimeScaleType type) {
    // Three years, whose tenths of a second still fit an int.
    constexpr double kLongestTime = 1e8;
    if (!Playback::HasMedia()) return 0;
    const double position = Playback::Position();
    // A position past the duration counts as no time left: at 12 seconds of a duration of 0, the
    // remaining time is 0 and not -12.
    const double time = type == TimeScaleType::Elapsed ? position : std::max(Playback::Duration() - position, 0.0);
    return std::clamp(time, -kLongestTime, kLongestTime);
}

}  // namespace

double FollowPlayingTime(double shown, double time, std::uint8_t restriction) {
    // 0.05 is half of the last digit in the value's text, so a jump from 10.00 to 10.04 is hardly
    // seen.
    return std::fabs(shown - time) < 0.05 ? time : static_cast<double>(kRestriction.Step(shown, time, restriction));
}

void TMeterTimeScale::LayOutChannel(const Channel& channel, Scale& scale) {
    // DrawChannel uses the scale without checking it, so a channel must be laid out before it is
    // drawn.
    scale.emplace(Settings(), kStyle, Settings().GetUsedScaleAlignment(), channel.rect);
}

void TMeterTimeScale::DrawChannel(const Channel& channel, Scale& scale, const TLevels&) {
    const double time = ReadPlayingTime(LowSevenBits(Settings().GetPlayingTimeType()));
    shownSeconds_ = FollowPlayingTime(shownSeconds_, time, Settings().GetRestrictionSpeed());
    scale->Paint(channel.canvas, shownSeconds_, GetBackgroundColor());
}

void TMeterTimeScale::AddMenuItems(Menu& menu) {
    Property& settings = Settings();
    AddScaleLineStepMenu(menu, settings);
    AddScaleAlignmentMenu(menu, settings);
    AddChoiceMenu(menu, NameText::DisplayType,
                  Stored(settings, &Property::GetPlayingTimeType, &Property::SetPlayingTimeType),
                  {ValueText::ElapsedTime, ValueText::RemainingTime});
    AddRestrictionSpeedMenu(menu, settings);
    AddScaleOptionItems(menu, settings);
}

}  // namespace sorvex
