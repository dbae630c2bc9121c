/*
 * Holds the settings of a meter that shows pages of text: font, alignment, text format, and how
 * and when one page gives way to the next. The colours, font and alignment are defaults, which a
 * page may override with its own.
 */
#pragma once

#include <cstdint>

#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

// How the next page comes in: through blinds of 10 pixels, or in one sweep.
enum class PageSwitchEffect : std::uint8_t { None, BlindsDown, WipeDown, BlindsAcross, WipeAcross };

// TMeterInfo uses only the low seven bits of the interval, so 127 seconds is the longest: 130
// would act as 2, and 128 as 0.
class IPropPageSwitchInterval : public virtual Aspect {
public:
    // 0 never turns the page.
    std::uint8_t GetPageSwitchInterval() const { return *pageSwitchInterval_; }
    void SetPageSwitchInterval(std::uint8_t seconds) { pageSwitchInterval_.Set(seconds); }
    PageSwitchEffect GetPageSwitchEffect() const { return *pageSwitchEffect_; }
    // The order of the effects has a meaning: the drawing code treats BlindsAcross and all after
    // it as horizontal, and anything beyond WipeAcross as no effect.
    void SetPageSwitchEffect(PageSwitchEffect effect) { pageSwitchEffect_.Set(effect); }

private:
    Setting<std::uint8_t> pageSwitchInterval_{*this, L"PageSwitchInterval", 5};
    Setting<PageSwitchEffect> pageSwitchEffect_{*this, L"PageSwitchEffect", PageSwitchEffect::BlindsDown};
};

class TInfoMeterProperty final : public TSizeVariableMeterProperty,
                                 public IPropLightsOutColorAdjustment,
                                 public IPropFont,
                                 public IPropStringAlignment,
                                 public IPropStringVertAlignment,
                                 public IPropPageSwitchInterval,
                                 public IPropInformationStringFormat {
public:
    static constexpr wchar_t kKindName[] = L"Info";

    // Lists no size limits, unlike the scope and spectrum meters, so those of the base's
    // description apply.
    TInfoMeterProperty()
        : TSizeVariableMeterProperty({
              .className = L"TInfoMeterProperty",
              .kindName = kKindName,
              .colors = {ColorSlot::Background, ColorSlot::Foreground},
              .options = {Option::ChangeBG2PBG, Option::ShowFrame, Option::LightsOffAtStop},
          }),
          IPropStringAlignment(TextAlignment::Left),
          IPropStringVertAlignment(VerticalAlignment::Top) {}
};

}  // namespace sorvex
