// The on/off options that settings classes share.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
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

// Other settings can switch some of the options, or rule them out.
void AddOptionRows(const Options& objects, TValueInfoList& grid) {
    for (const Option option : SharedOptions(objects, ExtraSettingsVisible)) {
        Row row(GetOptionInfo(option).caption, YesNo{}, FIELD(IPropBooleanProperties, BoolValue, option));
        if (option == Option::ShowFrame) row.EnabledWhen(Allows(DisabledItem::ShowFrame));
        if (option == Option::ChangeBG2PBG) row.EnabledWhen(Allows(DisabledItem::ChangeBG2PBG));
        row.Reloaded().AddTo(grid, objects);
    }
}

}  // namespace

ControllerList OptionControllers() {
    return {RowController<IPropBooleanProperties>(700, AddOptionRows, HasSharedOptions)};
}

}  // namespace sorvex
