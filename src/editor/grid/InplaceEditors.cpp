/*
 * Holds what the in-place editors share, and the table with one editor per kind of row. Adopt
 * routes a control's keys, blur and wheel through its editor, and Write passes values to the row
 * that SetValueInfo has set. Without a row, keys are passed on and writes are dropped.
 */
#include "editor/grid/InplaceEditors.h"

namespace sorvex {

TfrInplaceBase::TfrInplaceBase(ui::Window& parent, IInplaceHost& host) : Panel(parent), host_(host) {
    SetBackground(COLOR_WINDOW);
    Show(false);
}

void TfrInplaceBase::SetValueInfo(TValueInfo* row) {
    // Set before loading, so whatever LoadValue calls back already sees the new row.
    row_ = row;
    if (row) LoadValue(*row);
}

Handling TfrInplaceBase::HandleKey(TValueInfo&, UINT key) {
    if (key != VK_RETURN && key != VK_ESCAPE) return Handling::PassedOn;
    host_.ReturnFocus();
    return Handling::Taken;
}

void TfrInplaceBase::Adopt(ui::Window& control, std::vector<UINT> furtherKeys) {
    furtherKeys.insert(furtherKeys.end(), {VK_RETURN, VK_ESCAPE});
    control.ClaimKeys(std::move(furtherKeys));
    control.onKey = [this](UINT key) { return row_ ? HandleKey(*row_, key) : Handling::PassedOn; };
    control.onBlur = [this](HWND next) { host_.FocusLeft(next); };
    // An editor that merely passes under the pointer while the grid scrolls must not change its value.
    control.onWheel = [this](int direction) {
        if (row_ && HasFocus()) return Step(*row_, direction);
        host_.ScrollGrid(direction);
    };
}

void TfrInplaceBase::Write(const Variant& value) {
    if (row_) row_->SetValue(value);
}

InplaceEditors::InplaceEditors(ui::Window& parent, IInplaceHost& host) {
    // Each editor is stored at its kind's index in TControlData, where For looks it up. Kinds left
    // out below keep a null entry.
    const auto create = [&](const auto&... kinds) {
        ((editors_[TControlData(kinds).index()] = CreateEditor(kinds, parent, host)), ...);
    };
    create(TEditControlData{}, TEllipsisControlData{}, TUpDownControlData{}, TDropDownControlData{},
           TYesNoControlData{}, TColorBoxControlData{}, TTrackBarControlData{});
}

}  // namespace sorvex
