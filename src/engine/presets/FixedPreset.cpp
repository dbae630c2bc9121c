/*
 * Fills a page with one meter and offers a menu to choose its property set. GetName supplies both
 * the meter type and the key under which the sets are listed. A choice travels through the
 * settings: ChooseSet stores it, and the rebuild reads it back in CreateMeters.
 */
#include "engine/presets/FixedPreset.h"

#include "engine/meter/SettingMenus.h"
#include "engine/presets/MeterLayout.h"
#include "foundation/settings/MeterEntry.h"
#include "foundation/settings/PropertyCache.h"

namespace sorvex {

TFixedPreset::TFixedPreset(const MeterKind& kind)
    : TCustomPreset(kind.GetDisplayName(), AcquireProperty<TFixedPresetProperty>(kind.typeName)) {}

void TFixedPreset::CreateMeters() {
    // Only the first entry counts.
    const Strings& entries = Settings().GetMeters();
    AddMeter(GetName(), entries.empty() ? kDefaultSetId : ParseMeterEntry(entries.front()).setId);
}

void TFixedPreset::Arrange() {
    const TFixedPresetProperty& settings = Settings();
    for (const auto& meter : GetMeters()) {
        CenterMeter(*meter, GetDrawingSize(), settings.GetAlignment(), Spacing(settings.GetSpacingHorz()),
                    Spacing(settings.GetSpacingVert()));
    }
}

Handling TFixedPreset::HandleMessage(WindowMessage& message) {
    // Tested before the base class, which would open a meter's own menu for a right click on it.
    if (message.id != WM_RBUTTONUP || !message.IsControlDown()) return TCustomPreset::HandleMessage(message);
    ShowMenu(BuildPresetMenu(), message.MousePoint());
    message.result = 0;
    return Handling::Taken;
}

Menu TFixedPreset::BuildPresetMenu() {
    Menu menu;
    Menu& sets = menu.AddSubMenu(TSTR::Name(NameText::Settings));
    for (const std::wstring& setId : TMeterProperty::ListSubKeys(GetName())) {
        const bool shown = !GetMeters().empty() && GetMeters().front()->GetSubKey() == setId;
        // The action copies setId, as the loop's reference is gone when the user chooses.
        sets.AddRadio(EscapeMnemonics(TMeterProperty::ReadPropertyName(GetName(), setId)), shown,
                      [this, setId] { ChooseSet(setId); });
    }
    menu.AddSeparator();
    AddChoiceMenu(menu, NameText::MeterPlacement,
                  Stored(Settings(), &IPropMeterAlignment::GetAlignment, &IPropMeterAlignment::SetAlignment),
                  {ValueText::PlacementAutomatic, ValueText::PlacementHorizontal, ValueText::PlacementVertical});
    AddBaseMenuItems(menu);
    return menu;
}

void TFixedPreset::ChooseSet(const std::wstring& setId) {
    Settings().SetSingleMeter(setId, GetName());
    Settings().SaveChanges();
    // Comes after the entry is stored, because CreateMeters reads it from there.
    RebuildMeters();
}

}  // namespace sorvex
