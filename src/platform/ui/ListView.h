#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Images.h"
#include "platform/ui/Window.h"

namespace sorvex::ui {

// A read-only list with pictures, of which several items can be selected. It starts in the report view.
class ListView : public Window {
public:
    struct Item {
        Strings texts;  // one for each column
        int image = 0;
        bool marked = false;  // carries the image list's overlay
        bool selected = false;
    };

    ListView(Window& parent, const Strings& columns, const ImageList& images);

    void ShowAsIcons(bool icons);
    int ColumnWidth(int column) const { return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, column)); }
    void SetColumnWidth(int column, int width) { Send(LVM_SETCOLUMNWIDTH, column, width); }

    // Keeps the scroll position where it can, and brings the first selected item into view.
    void SetItems(std::span<const Item> items);
    // Ascending.
    std::vector<int> SelectedIndexes() const;

    std::function<void()> onSelect;
    std::function<void(int index)> onDoubleClick;
    std::function<void()> onDrag;

private:
    Handling HandleMessage(WindowMessage& message) override;
    Handling HandleNotice(WindowMessage& message) override;
    void SetItem(int index, const Item& item);
};

}  // namespace sorvex::ui
