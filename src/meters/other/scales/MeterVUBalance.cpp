/*
 * Shows the balance between the channels on a horizontal sliding scale. In each draw the balance
 * is read from the levels, smoothed by SmoothedBalance and painted on the scale that LayOutChannel
 * built, so the layout has to come first.
 */
#include "meters/other/scales/MeterVUBalance.h"

#include <algorithm>
#include <numeric>

#include "meters/other/scales/ScaleMenus.h"
#include "meters/other/scales/ScaleMotion.h"

namespace sorvex {
namespace {

constexpr SpeedRestriction kRestriction{2.7L, 40};
constexpr std::wstring_view kBalancePattern = L"R#0.0;L#0.0;C";
constexpr StraightScaleStyle kStyle{
    .horizontal = true,
    .sample = L"C00.0",
    .labelPattern = kBalancePattern,
    .wholeLabelPattern = L"R#0;L#0;C",
    .valuePattern = kBalancePattern,
};

}  // namespace

Extended SmoothedBalance::Follow(Extended balance, std::uint8_t restriction) {
    std::shift_right(history_.begin(), history_.end(), 1);
    history_[0] = balance;
    // The history starts out as zeros, so a steady balance of 4 gives means of 1, 2, 3 and 4 over
    // the first four frames.
    const Extended mean = std::accumulate(history_.begin(), history_.end(), 0.0L) / history_.size();
    // Without a restriction the mean is passed over, but the history is still kept, so a
    // restriction switched on later starts from recent frames.
    shown_ = LowSevenBits(restriction) == 0 ? balance : SnapToZero(kRestriction.Step(shown_, mean, restriction));
    return shown_;
}

void TMeterVUBalance::LayOutChannel(const Channel& channel, Scale& scale) {
    scale.emplace(Settings(), kStyle, Settings().GetUsedScaleAlignment(), channel.rect);
}

void TMeterVUBalance::DrawChannel(const Channel& channel, Scale& scale, const TLevels& levels) {
    const Extended shown = balance_.Follow(ReadBalance(levels, Settings()), Settings().GetRestrictionSpeed());
    scale->Paint(channel.canvas, shown, GetBackgroundColor());
}

void TMeterVUBalance::AddMenuItems(Menu& menu) {
    Property& settings = Settings();
    AddVUSensitivityMenu(menu, settings);
    AddScaleLineStepMenu(menu, settings);
    AddChoiceMenu(menu, NameText::ScalePlacement,
                  Stored(settings, &Property::GetScaleAlignmentVert, &Property::SetScaleAlignmentVert),
                  {ValueText::ScaleCenter, ValueText::ScaleTop, ValueText::ScaleBottom, ValueText::ScaleTopAndBottom});
    AddRestrictionSpeedMenu(menu, settings);
    AddScaleOptionItems(menu, settings);
}

}  // namespace sorvex
