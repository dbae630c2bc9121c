/*
 * Sets the information strip's defaults and then loads the stored settings.
 */
#include "engine/information/InformationProperty.h"

namespace sorvex {

TInformationProperty::TInformationProperty()
    : TCustomProperty(L"TInformationProperty", kSettingsKey),
      IPropStringAlignment(TextAlignment::Left),
      IPropBooleanProperties({Option::ShowFrame}),
      IPropColors({ColorSlot::Foreground, ColorSlot::Background}) {
    // Comes last, when the bases have registered their settings and defaults.
    LoadFromKey(L"Info");
}

}  // namespace sorvex
