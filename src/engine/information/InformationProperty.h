#pragma once

#include <cstdint>

#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/ColorSlots.h"
#include "foundation/settings/CustomProperty.h"
#include "foundation/settings/Options.h"

namespace sorvex {

// Any stored value but Top is at the bottom.
enum class StripPlacement : std::uint8_t { Top, Bottom };

class IPropInformationPlacement : public virtual Aspect {
public:
    StripPlacement GetPlacement() const { return *placement_; }
    void SetPlacement(StripPlacement placement) { placement_.Set(placement); }

private:
    Setting<StripPlacement> placement_{*this, L"Placement", StripPlacement::Bottom};
    Setting<std::uint8_t> spacing_{*this, L"Spacing", 0};  // kept for the user; the strip always touches the edge
};

// The settings of the information strip. A new object has loaded them already.
class TInformationProperty final : public TCustomProperty,
                                   public IPropFont,
                                   public IPropInformationPlacement,
                                   public IPropStringAlignment,
                                   public IPropInformationStringFormat,
                                   public IPropBooleanProperties,
                                   public IPropColors {
public:
    TInformationProperty();
};

}  // namespace sorvex
