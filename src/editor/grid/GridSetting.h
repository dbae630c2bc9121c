#pragma once

#include "editor/grid/DrawGrid.h"
#include "editor/grid/InplaceEditors.h"

namespace sorvex {

// The property grid: the rows, and over the current row's value the in-place editor of its kind.
class TfrGridSetting : public ui::Panel, IInplaceHost {
public:
    explicit TfrGridSetting(ui::Window& parent);
    ~TfrGridSetting() override { Destroy(); }

    TValueInfoList& Rows() { return rows_; }

private:
    void LayOut() override { grid_.SetBounds(ClientRect()); }
    void ReturnFocus() override { grid_.Focus(); }
    void FocusLeft(HWND next) override;
    void ScrollGrid(int direction) override { grid_.ScrollByWheel(direction); }

    void FollowRows();
    void PlaceEditor();
    void DropEditor();
    void FocusEditor();

    TValueInfoList rows_;
    // They come before the grid, and so lie above it.
    InplaceEditors editors_{*this, *this};
    DrawGrid grid_{*this, rows_};
    TfrInplaceBase* editor_ = nullptr;  // the one that is showing
};

}  // namespace sorvex
