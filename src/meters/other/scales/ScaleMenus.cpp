/*
 * Builds menu entries for settings that scales share. Where an entry edits one value, Stored binds
 * the settings object to its getter and setter, and a shared menu helper receives that pair. The
 * on/off options instead come from a loop that filters by what the settings object supports.
 */
#include "meters/other/scales/ScaleMenus.h"

namespace sorvex {

void AddScaleLineStepMenu(Menu& menu, ScaleMeterProperty& settings) {
    Menu& steps = menu.AddSubMenu(TSTR::Name(NameText::ScaleLineStep));
    const auto step = Stored(settings, &IPropScaleLine::GetScaleLineStep, &IPropScaleLine::SetScaleLineStep);
    // The index doubles as the enum value, so kScaleLineStepTenths must keep the order of
    // ScaleLineStep. The number shown is the table entry, not the index.
    for (std::size_t i = 0; i < kScaleLineStepTenths.size(); ++i)
        AddRadioMenuItem(steps, std::to_wstring(kScaleLineStepTenths[i]), step,
                         ScaleLineStep{static_cast<std::uint8_t>(i)});
}

void AddRestrictionSpeedMenu(Menu& menu, ScaleMeterProperty& settings) {
    using P = IPropRestrictionSpeed;
    AddStepMenu(menu, NameText::RestrictSpeed, Stored(settings, &P::GetRestrictionSpeed, &P::SetRestrictionSpeed), 0,
                kStrongestRestriction);
}

void AddScaleOptionItems(Menu& menu, ScaleMeterProperty& settings) {
    for (int i = 0; i < kOptionCount; ++i) {
        if (settings.GetSupportedBools().Has(Option{i})) AddOptionItem(menu, settings, Option{i});
    }
}

void AddVUScaleModeMenu(Menu& menu, LevelScaleMeterProperty& settings) {
    AddChoiceMenu(menu, NameText::ScaleMode,
                  Stored(settings, &IPropVUScaleMode::GetVUScaleMode, &IPropVUScaleMode::SetVUScaleMode),
                  {ValueText::ScaleModeStandard, ValueText::ScaleModeAverage, ValueText::ScaleModeThreeSecondAverage,
                   ValueText::ScaleModeChange});
}

}  // namespace sorvex
