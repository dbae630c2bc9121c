/*
 * Keeps at most one in-place editor over the current row's value cell. When the current row moves
 * or the focus leaves, PlaceEditor chooses the editor afresh, loads and places it, or drops it. A
 * refresh of the rows reloads the editor only while it lacks the focus.
 */
#include "editor/grid/GridSetting.h"

namespace sorvex {

TfrGridSetting::TfrGridSetting(ui::Window& parent) : Panel(parent) {
    rows_.OnRefreshed = [this] { FollowRows(); };
    rows_.OnRowChange = [this] { grid_.Invalidate(); };
    grid_.onCurrentMoved = [this] { PlaceEditor(); };
    grid_.onEditRequest = [this] { FocusEditor(); };
    grid_.onBlur = [this](HWND next) { FocusLeft(next); };
    grid_.onFocus = [this] {
        grid_.SetActive(true);
        FollowRows();
    };
}

// The editor stays while another window, such as its own dialog, is active.
void TfrGridSetting::FocusLeft(HWND next) {
    if (Contains(next) || !IsChild(TopLevel(), next)) return;
    grid_.SetActive(false);
    PlaceEditor();
}

// A handler may have given the row another value than was typed; it shows once the typing is over.
void TfrGridSetting::FollowRows() {
    grid_.FollowRows();
    if (editor_ && !editor_->HasFocus()) editor_->SetValueInfo(grid_.CurrentRow());
}

void TfrGridSetting::PlaceEditor() {
    TValueInfo* row = grid_.CurrentRow();
    const std::optional<Rect> cell = grid_.CurrentCell();
    // A cell exists only for a current row, so testing it first also keeps a null row from being
    // used.
    TfrInplaceBase* wanted = grid_.IsActive() && cell && row->IsEnabled() ? editors_.For(*row) : nullptr;
    if (wanted != editor_) DropEditor();
    if (!wanted) return;
    editor_ = wanted;
    // Scrolling comes through here too. Loading only for a different row keeps half-typed text.
    if (editor_->GetValueInfo() != row) editor_->SetValueInfo(row);
    const Rect bounds = Rect::At(ToClient(grid_.ToScreen(cell->TopLeft())), cell->Extent());
    if (editor_->ScreenRect() != bounds.Moved(ToScreen({}))) editor_->SetBounds(bounds);
    editor_->Show();
}

void TfrGridSetting::DropEditor() {
    // Emptied first, so a callback raised below finds no editor to load or drop.
    TfrInplaceBase* editor = std::exchange(editor_, nullptr);
    if (!editor) return;
    editor->SetValueInfo(nullptr);
    if (editor->HasFocus()) {
        // The grid's focus handler would activate it again in mid-drop.
        const ScopedValue quiet(grid_.onFocus, {});
        grid_.Focus();
    }
    editor->Show(false);
}

void TfrGridSetting::FocusEditor() {
    grid_.RevealCurrent();
    if (editor_) editor_->FocusControl();
}

}  // namespace sorvex
