// The colours of a settings object.

#include "editor/controllers/Controllers.h"
#include "foundation/Colors.h"
#include "foundation/Library.h"
#include "foundation/settings/ColorSlots.h"

namespace sorvex {
namespace {

void AddColorSlotRow(const Selected<IPropColors>& objects, TValueInfoList& rows, ColorSlot slot) {
    TValueInfo& row =
        AddSettingRow(rows, ColorSlotCaption(slot), TColorBoxControlData{objects.First().GetColorFlag(slot)}, objects,
                      &IPropColors::GetStoredColor, &IPropColors::SetColor, slot);
    row.SetVisible(ExtraSettingsVisible || (slot != ColorSlot::SnapGrid && slot != ColorSlot::SnapSide));
    row.OnRefresh = [objects, slot](TValueInfo& refreshed) {
        const Variant shared = objects.Merge(&IPropColors::GetDefaultColor, slot);
        refreshed.Data<TColorBoxControlData>().DefaultColorColor = shared.IsEmpty() ? kNoColor : shared.As<Color>();
    };
    RefreshAfterChange(row, rows);
}

// The slots that all objects have, with the same choices.
void AddColorSlotRows(const Selected<IPropColors>& objects, TValueInfoList& rows) {
    for (int index = 0; index < kColorSlotCount; ++index) {
        const auto slot = static_cast<ColorSlot>(index);
        const auto hasSlot = [&](const IPropColors& object) {
            return object.GetColorSet().Has(slot) && object.GetColorFlag(slot) == objects.First().GetColorFlag(slot);
        };
        if (std::ranges::all_of(objects, hasSlot)) AddColorSlotRow(objects, rows, slot);
    }
}

}  // namespace

ControllerList ColorControllers() {
    return {
        RowController<IPropColors>(20, AddColorSlotRows),
    };
}

}  // namespace sorvex
