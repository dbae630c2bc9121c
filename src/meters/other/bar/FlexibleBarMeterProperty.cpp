/*
 * Keeps the two ends of the bar range in order and declares the colours, options, channel modes
 * and text alignments of a flexible bar. The setters push the other end along, while a load lowers
 * the beginning to the end if it lies above it.
 */
#include "meters/other/bar/FlexibleBarMeterProperty.h"

#include <algorithm>

namespace sorvex {

void IPropProcessingSource::SetBarRangeBegin(Extended db) {
    if (!begin_.Store(db)) return;
    // With a range of -80 to -60, a new beginning of -40 raises the end to -40 as well.
    end_.Store(std::max(*end_, db));
    // Called once, when both ends are in order again.
    Changed();
}

void IPropProcessingSource::SetBarRangeEnd(Extended db) {
    if (!end_.Store(db)) return;
    begin_.Store(std::min(*begin_, db));
    Changed();
}

void IPropProcessingSource::SettleBarRange(TRegistryEx& registry) {
    for (Setting<Extended>* level : {&begin_, &end_}) {
        const auto old = registry.ReadInteger(level->Name());
        if (!old) continue;
        level->Store(*old);
        // The deletion comes before the save because both concern the same name. The other way
        // round, the converted value would be lost.
        registry.DeleteValue(level->Name());
        level->Save(registry);
    }
    begin_.Store(std::min(*begin_, *end_));
}

TFlexibleBarMeterProperty::TFlexibleBarMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TFlexibleBarMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::Background,
                     ColorSlot::GradBegin,
                     ColorSlot::GradEnd,
                     {ColorSlot::StringDecoration, {ColorChoice::Default, ColorChoice::None}, kNoColor},
                     ColorSlot::Foreground},
          .options = {Option::ChangeBG2PBG, Option::ShowFrame, Option::ReverseDrawDir, Option::ReverseGradDir,
                      Option::OppositeDirHorz, Option::OppositeDirVert, Option::StringRotation90Degree},
          .sizeLimits = {.min = {1, 1}},
      }),
      IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Combined, ChannelMode::Higher,
                    ChannelMode::Difference, ChannelMode::Independent}),
      IPropStringVertAlignment(VerticalAlignment::Center),
      IPropStringAlignment(TextAlignment::Center) {}

void TFlexibleBarMeterProperty::LoadValues(TRegistryEx& registry) {
    // The base class goes first, since SettleBarRange corrects what has been loaded.
    TSizeVariableMeterProperty::LoadValues(registry);
    SettleBarRange(registry);
}

}  // namespace sorvex
