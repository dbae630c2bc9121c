/*
 * Builds the check items and the channel menu that meters share, with captions from the string
 * tables.
 */
#include "meters/common/MeterMenus.h"

namespace sorvex {

// The handler keeps a reference to the settings, which must therefore outlive the menu. It saves
// at once after each change. The returned item lets the caller adjust it further, for example to
// disable it.
MenuItem& AddOptionItem(Menu& menu, THasBoolValueMeterProperty& settings, Option option) {
    return menu.AddCheck(TSTR::Name(GetOptionInfo(option).caption), settings.GetBoolValue(option),
                         [&settings, option](bool on) {
                             settings.SetBoolValue(option, on);
                             settings.SaveChanges();
                         });
}

void AddOptionItems(Menu& menu, THasBoolValueMeterProperty& settings, std::initializer_list<Option> options) {
    for (const Option option : options) AddOptionItem(menu, settings, option);
}

void AddChannelMenu(Menu& menu, const MenuValue<ChannelMode>& channel, ChannelModes offered) {
    Menu& modes = menu.AddSubMenu(TSTR::Name(NameText::Channel));
    // Goes by the numbers of the modes, so the items keep that order whatever the order in which
    // `offered` was written.
    for (std::uint8_t i = 0; i < kChannelModeCount; ++i) {
        const ChannelMode mode{i};
        if (offered.Has(mode)) AddRadioMenuItem(modes, TSTR::Value(ChannelModeText(mode)), channel, mode);
    }
}

}  // namespace sorvex
