#pragma once

#include <string>
#include <vector>

#include "foundation/settings/MeterProperty.h"
#include "platform/ui/Panels.h"

namespace sorvex {

// What the editor's window does for a frame.
class IEditorServices {
public:
    // Every set of every kind, unsaved ones included.
    virtual std::vector<TMeterProperty*> ListMeterProperties() = 0;
    // "[folder] " for a set that lies in a folder, else empty.
    virtual std::wstring GetGroupPrefix(const TMeterProperty& set) = 0;
    // Null previews nothing. Has no effect unless the preview is one of meters.
    virtual void PreviewMeterProperty(TMeterProperty* set) = 0;
    // Selects the set in the tree, once the running handler has returned.
    virtual void SelectPropertyNode(const TMeterProperty& set) = 0;

protected:
    ~IEditorServices() = default;
};

struct FrameSite {
    ui::Window& parent;
    IEditorServices& editor;
};

// A captioned box below the grid, for settings that do not fit into a row. It lives as long as the selection, and
// places its controls in LayOut.
class TfrBase : public ui::GroupBox {
public:
    // Its height on a page of that width.
    virtual int PreferredHeight(int width) const = 0;
    // Whether the user may choose the height, which the frame is then told.
    virtual bool NeedsSplitter() const { return false; }
    virtual void SetPreferredHeight(int /*height*/) {}

protected:
    TfrBase(const FrameSite& site, const std::wstring& caption) : GroupBox(site.parent, caption) {}
};

}  // namespace sorvex
