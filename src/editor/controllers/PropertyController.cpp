/*
 * Gates for controllers and rows, and the helper that chains another step onto a row's change
 * handler.
 */
#include "editor/controllers/PropertyController.h"

#include "foundation/Library.h"

namespace sorvex {

bool WhenExtended(Selection) {
    return ExtraSettingsVisible;
}

bool WhenDebugging(Selection) {
    return DebugMode;
}

Gate Allows(DisabledItem item) {
    return [item](Selection objects) {
        return std::ranges::none_of(Selected<IPropDisabledItems>(objects), [item](const IPropDisabledItems& object) {
            return object.GetDisabledItems().Has(item);
        });
    };
}

// The earlier handler runs first, so behind a Row's own handler the step finds the objects already
// written.
void AfterChange(TValueInfo& row, TValueInfo::Handler step) {
    row.OnChange = [before = std::move(row.OnChange), step = std::move(step)](TValueInfo& changed) {
        if (before) before(changed);
        step(changed);
    };
}

}  // namespace sorvex
