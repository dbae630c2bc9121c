#pragma once

#include <functional>
#include <optional>

#include "editor/grid/RowPainter.h"
#include "editor/grid/ValueInfo.h"
#include "platform/Bitmap.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panels.h"

namespace sorvex {

// Shows the visible rows in two columns, scrolls them, and lets the user choose one. It edits nothing.
class DrawGrid : public ui::Panel {
public:
    DrawGrid(ui::Window& parent, const TValueInfoList& rows);

    // After rows have come or gone. A current row that is no longer visible stops being current.
    void FollowRows();

    TValueInfo* CurrentRow() const { return current_; }
    // The current row's value cell, if all of it is in view.
    std::optional<Rect> CurrentCell() const;
    void RevealCurrent();
    // An active grid always has a current row, and marks it.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    // By one notch of the wheel, where 1 is up.
    void ScrollByWheel(int direction);

    // The current row is another, or lies elsewhere.
    std::function<void()> onCurrentMoved;
    std::function<void()> onEditRequest;

private:
    struct Hit {
        TValueInfo* row = nullptr;
        bool onValue = false;
    };

    Handling HandleMessage(WindowMessage& message) override;
    void LayOut() override { ScrollTo(top_); }
    void Paint(Canvas& canvas) override;

    int RowCount() const { return static_cast<int>(rows_.VisibleRows().size()); }
    int RowsInView() const;
    // -1 without a current row.
    int CurrentIndex() const;
    RowPlace PlaceOf(int index) const;
    Hit HitTest(Point point) const;

    void ScrollTo(int top);
    void SelectRow(int index);
    Handling HandleKey(UINT key);
    void Press(const Hit& hit);
    void Hover(const Hit& hit);
    bool IsCaptionCut(const TValueInfo& row);

    const TValueInfoList& rows_;
    TValueInfo* current_ = nullptr;
    const TValueInfo* hoverRow_ = nullptr;
    const TValueInfo* hintRow_ = nullptr;
    int top_ = 0;
    bool active_ = false;
    Bitmap buffer_;
    ui::Hint hint_{*this};
};

}  // namespace sorvex
