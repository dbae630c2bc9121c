/*
 * Declares menu builders that work on a settings object or on a stored value. The templates bind a
 * getter and a setter through Stored and leave the rest to a shared builder, so one body serves
 * different settings classes.
 */
#pragma once

// The menu items that several kinds have.

#include <initializer_list>

#include "engine/meter/SettingMenus.h"
#include "foundation/VUSensitivity.h"
#include "foundation/aspects/ChannelAspect.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

// The reference is to the item just added, and callers use it to set `enabled`.
MenuItem& AddOptionItem(Menu& menu, THasBoolValueMeterProperty& settings, Option option);
void AddOptionItems(Menu& menu, THasBoolValueMeterProperty& settings, std::initializer_list<Option> options);

// For callers that choose the modes themselves or keep the channel elsewhere.
void AddChannelMenu(Menu& menu, const MenuValue<ChannelMode>& channel, ChannelModes offered);

// With the modes that the settings support.
template <std::derived_from<IPropChannel> Settings>
void AddChannelMenu(Menu& menu, Settings& settings) {
    AddChannelMenu(menu, Stored(settings, &Settings::GetChannel, &Settings::SetChannel),
                   settings.GetSupportedChannels());
}

// Settings has no constraint here, but must have GetVUSensitivity and SetVUSensitivity.
template <class Settings>
void AddVUSensitivityMenu(Menu& menu, Settings& settings, bool enabled = true) {
    AddChoiceMenu(menu, NameText::VUSensitivity,
                  Stored(settings, &Settings::GetVUSensitivity, &Settings::SetVUSensitivity),
                  {ValueText::SensitivityHigh, ValueText::SensitivityNormal, ValueText::SensitivityLow}, enabled);
}

template <class Settings>
void AddZeroVUMenu(Menu& menu, Settings& settings, bool enabled = true) {
    // The choices are limited to -20 to 0 decibels.
    AddDecibelStepMenu(menu, NameText::ZeroVU, Stored(settings, &Settings::GetDBFSAt0VU, &Settings::SetDBFSAt0VU), -20,
                       0, enabled);
}

}  // namespace sorvex
