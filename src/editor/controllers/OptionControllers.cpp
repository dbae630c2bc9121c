// The on/off options that settings classes share.

#include "editor/controllers/Controllers.h"
#include "engine/presets/PresetProperty.h"
#include "foundation/Library.h"
#include "foundation/settings/Options.h"

namespace sorvex {
namespace {

using Options = Selected<IPropBooleanProperties>;

std::vector<Option> SharedOptions(const Options& objects, bool withExtended) {
    OptionSet shared = objects.First().GetSupportedBools();
    for (const IPropBooleanProperties& object : objects) shared = shared & object.GetSupportedBools();
    std::vector<Option> options;
    for (int index = 0; index < kOptionCount; ++index) {
        const auto option = static_cast<Option>(index);
        if (shared.Has(option) && (withExtended || !GetOptionInfo(option).extendedOnly)) options.push_back(option);
    }
    return options;
}

// A single object is accepted even when all its options are hidden.
bool HasSharedOptions(Selection objects) {
    return !SharedOptions(Options(objects), ExtraSettingsVisible || objects.size() == 1).empty();
}

// Other settings can switch these options, or rule them out.
TValueInfo::Handler FollowOption(const Options& objects, Option option) {
    if (option != Option::ShowScale && option != Option::ShowFrame && option != Option::ChangeBG2PBG) return {};
    return [objects, option](TValueInfo& row) {
        if (option == Option::ShowFrame) row.SetEnabled(!objects.AnyDisables(DisabledItem::ShowFrame));
        if (option == Option::ChangeBG2PBG) row.SetEnabled(!objects.AnyDisables(DisabledItem::ChangeBG2PBG));
        row.SetValue(objects.Merge(&IPropBooleanProperties::GetBoolValue, option));
    };
}

void AddOptionRows(const Options& objects, TValueInfoList& rows) {
    for (const Option option : SharedOptions(objects, ExtraSettingsVisible)) {
        TValueInfo& row =
            AddSettingRow(rows, GetOptionInfo(option).caption, TYesNoControlData{}, objects,
                          &IPropBooleanProperties::GetBoolValue, &IPropBooleanProperties::SetBoolValue, option);
        row.OnRefresh = FollowOption(objects, option);
        RefreshAfterChange(row, rows);
    }
}

void AddForceResizingRow(const Selected<IPropForceResizing>& objects, TValueInfoList& rows) {
    AddSettingRow(rows, NameText::ForceResizing, TYesNoControlData{}, objects, &IPropForceResizing::GetForceResizing,
                  &IPropForceResizing::SetForceResizing)
        .SetVisible(ExtraSettingsVisible);
}

}  // namespace

ControllerList OptionControllers() {
    return {
        RowController<IPropBooleanProperties>(700, AddOptionRows, HasSharedOptions),
        RowController<IPropForceResizing>(710, AddForceResizingRow),
    };
}

}  // namespace sorvex
