#pragma once

#include <array>
#include <memory>

#include "editor/grid/ValueInfo.h"
#include "platform/ui/Panels.h"

namespace sorvex {

// What the grid does for its editors.
class IInplaceHost {
public:
    virtual void ReturnFocus() = 0;
    virtual void FocusLeft(HWND next) = 0;
    virtual void ScrollGrid(int direction) = 0;

protected:
    ~IInplaceHost() = default;
};

// Floats over a value cell, and writes every change of its control to the row at once.
class TfrInplaceBase : public ui::Panel {
public:
    TValueInfo* GetValueInfo() const { return row_; }
    // Loads the row's value. Without a row the editor writes nothing.
    void SetValueInfo(TValueInfo* row);
    virtual void FocusControl() = 0;

protected:
    TfrInplaceBase(ui::Window& parent, IInplaceHost& host);

    virtual void LoadValue(const TValueInfo& row) = 0;
    // The wheel was turned while the editor had the focus: 1 is up and -1 down.
    virtual void Step(const TValueInfo& /*row*/, int /*direction*/) {}
    // Enter and Escape give the focus back to the grid.
    virtual Handling HandleKey(TValueInfo& row, UINT key);

    // Routes the control's focus, wheel and keys through this editor.
    void Adopt(ui::Window& control, std::vector<UINT> furtherKeys = {});
    void Write(const Variant& value);

private:
    IInplaceHost& host_;
    TValueInfo* row_ = nullptr;
};

// One editor of each kind, hidden until it is needed.
class InplaceEditors {
public:
    InplaceEditors(ui::Window& parent, IInplaceHost& host);

    // Null for a header or a label.
    TfrInplaceBase* For(const TValueInfo& row) const { return editors_[row.ControlData().index()].get(); }

private:
    std::array<std::unique_ptr<TfrInplaceBase>, std::variant_size_v<TControlData>> editors_;
};

// The editors of each family are defined side by side.
using InplaceEditorPtr = std::unique_ptr<TfrInplaceBase>;
InplaceEditorPtr CreateEditor(const TEditControlData&, ui::Window& parent, IInplaceHost& host);
InplaceEditorPtr CreateEditor(const TEllipsisControlData&, ui::Window& parent, IInplaceHost& host);
InplaceEditorPtr CreateEditor(const TUpDownControlData&, ui::Window& parent, IInplaceHost& host);
InplaceEditorPtr CreateEditor(const TDropDownControlData&, ui::Window& parent, IInplaceHost& host);
InplaceEditorPtr CreateEditor(const TYesNoControlData&, ui::Window& parent, IInplaceHost& host);
InplaceEditorPtr CreateEditor(const TColorBoxControlData&, ui::Window& parent, IInplaceHost& host);
InplaceEditorPtr CreateEditor(const TTrackBarControlData&, ui::Window& parent, IInplaceHost& host);

}  // namespace sorvex
