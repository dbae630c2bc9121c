#include "editor/controllers/PropertyController.h"

#include "foundation/Library.h"

namespace sorvex {

bool WhenExtended(Selection) {
    return ExtraSettingsVisible;
}

void AfterChange(TValueInfo& row, TValueInfo::Handler step) {
    row.OnChange = [before = std::move(row.OnChange), step = std::move(step)](TValueInfo& changed) {
        if (before) before(changed);
        step(changed);
    };
}

void RefreshAfterChange(TValueInfo& row, TValueInfoList& rows) {
    AfterChange(row, [&rows](TValueInfo&) { rows.RefreshGrid(); });
}

void MakeComposite(const std::vector<TValueInfo*>& rows) {
    const auto inChange = std::make_shared<bool>(false);
    for (TValueInfo* row : rows) {
        row->OnChange = [inChange, handler = std::move(row->OnChange)](TValueInfo& changed) {
            if (*inChange || !handler) return;
            const ScopedValue changing(*inChange, true);
            handler(changed);
        };
    }
}

}  // namespace sorvex
