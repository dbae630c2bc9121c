#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/ui/Images.h"
#include "platform/ui/Window.h"

namespace sorvex::ui {

// A tree whose items have a picture, a state picture and a label that can be edited. Null is no item.
class TreeView : public Window {
public:
    using Item = HTREEITEM;

    explicit TreeView(Window& parent);

    // For both kinds of picture. The state picture 0 is none.
    void SetImages(const ImageList& images);

    // As the last child of `parent`, or the last root.
    Item Add(Item parent, const std::wstring& text, int image);
    void Remove(Item item);
    void SetItemText(Item item, const std::wstring& text);
    void SetStateImage(Item item, int image);
    // Puts the children of `parent` into that order.
    void Arrange(Item parent, std::span<const Item> children);
    void Expand(Item item) { Send(TVM_EXPAND, TVE_EXPAND, item); }
    void Reveal(Item item) { Send(TVM_ENSUREVISIBLE, 0, item); }
    // By one row: up for a negative direction, else down.
    void Scroll(int direction) { Send(WM_VSCROLL, direction < 0 ? SB_LINEUP : SB_LINEDOWN); }

    Item Selection() const { return reinterpret_cast<Item>(Send(TVM_GETNEXTITEM, TVGN_CARET)); }
    void Select(Item item);
    void MarkDropTarget(Item item) { Send(TVM_SELECTITEM, TVGN_DROPHILITE, item); }
    Item ItemAt(Point client) const { return HitTest(client).hItem; }

    void EditLabel(Item item);
    // Accepts the edit that is going on, if any.
    void EndEdit() { Send(TVM_ENDEDITLABELNOW, FALSE); }

    std::function<void()> onSelect;
    std::function<void(Item)> onStateClick;
    std::function<void(Item)> onDrag;
    // The item has been selected.
    std::function<void(Item, Point screen)> onContextMenu;
    std::function<bool(Item)> canEdit;
    // The handler sets the item's text.
    std::function<void(Item, const std::wstring&)> onEdited;

private:
    Handling HandleMessage(WindowMessage& message) override;
    Handling HandleNotice(WindowMessage& message) override;
    TVHITTESTINFO HitTest(Point client) const;
    bool BeginEdit(Item item);
    void OpenContextMenu(Item item, Point screen);
    void NoticeSelection();

    Item noticed_ = nullptr;
    Item dragged_ = nullptr;
};

}  // namespace sorvex::ui
