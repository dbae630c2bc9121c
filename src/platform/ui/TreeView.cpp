#include "platform/ui/TreeView.h"

#include <algorithm>

namespace sorvex::ui {
namespace {

// A drag begins only when the control is done with the press, since the drop may remove the item.
constexpr UINT kDragMessage = WM_APP;

// Keeps Enter and Escape from working the dialog while a label is edited.
LRESULT CALLBACK WantAllKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, WantAllKeys, 0);
    const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    return message == WM_GETDLGCODE ? result | DLGC_WANTALLKEYS : result;
}

int CALLBACK CompareRanks(LPARAM a, LPARAM b, LPARAM) {
    return static_cast<int>(a - b);
}

Point MessagePosition() {
    return WindowMessage{.lParam = static_cast<LPARAM>(GetMessagePos())}.MousePoint();
}

}  // namespace

TreeView::TreeView(Window& parent)
    : Window(parent,
             {WC_TREEVIEWW,
              TVS_HASBUTTONS | TVS_LINESATROOT | TVS_FULLROWSELECT | TVS_SHOWSELALWAYS | TVS_EDITLABELS | WS_TABSTOP,
              WS_EX_CLIENTEDGE}) {
    Send(TVM_SETEXTENDEDSTYLE, TVS_EX_DOUBLEBUFFER, TVS_EX_DOUBLEBUFFER);
}

void TreeView::SetImages(const ImageList& images) {
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images.Handle());
    Send(TVM_SETIMAGELIST, TVSIL_STATE, images.Handle());
    Send(TVM_SETINDENT, Scaled(19));
    Send(TVM_SETITEMHEIGHT, images.Extent().height + Scaled(2));
}

TreeView::Item TreeView::Add(Item parent, const std::wstring& text, int image) {
    TVINSERTSTRUCTW insert{.hParent = parent, .hInsertAfter = TVI_LAST};
    insert.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                   .pszText = const_cast<wchar_t*>(text.c_str()),
                   .iImage = image,
                   .iSelectedImage = image};
    const auto item = reinterpret_cast<Item>(Send(TVM_INSERTITEMW, 0, &insert));
    if (!item) throw Error(L"Out of system resources");
    return item;
}

void TreeView::Remove(Item item) {
    const ScopedValue silence(silent_, true);
    Send(TVM_DELETEITEM, 0, item);
}

void TreeView::SetItemText(Item item, const std::wstring& text) {
    const TVITEMW change{.mask = TVIF_TEXT, .hItem = item, .pszText = const_cast<wchar_t*>(text.c_str())};
    Send(TVM_SETITEMW, 0, &change);
}

void TreeView::SetStateImage(Item item, int image) {
    const UINT state = INDEXTOSTATEIMAGEMASK(image);
    if ((Send(TVM_GETITEMSTATE, item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) == state) return;
    const TVITEMW change{.mask = TVIF_STATE, .hItem = item, .state = state, .stateMask = TVIS_STATEIMAGEMASK};
    Send(TVM_SETITEMW, 0, &change);
}

void TreeView::Arrange(Item parent, std::span<const Item> children) {
    for (LPARAM rank = 0; const Item child : children) {
        const TVITEMW change{.mask = TVIF_PARAM, .hItem = child, .lParam = rank++};
        Send(TVM_SETITEMW, 0, &change);
    }
    const TVSORTCB sort{parent, CompareRanks};
    Send(TVM_SORTCHILDRENCB, 0, &sort);
}

void TreeView::Select(Item item) {
    const ScopedValue silence(silent_, true);
    Send(TVM_SELECTITEM, TVGN_CARET, item);
}

void TreeView::EditLabel(Item item) {
    Reveal(item);
    Focus();
    Send(TVM_EDITLABELW, 0, item);
}

TVHITTESTINFO TreeView::HitTest(Point client) const {
    TVHITTESTINFO hit{client.Native()};
    Send(TVM_HITTEST, 0, &hit);
    return hit;
}

Handling TreeView::HandleMessage(WindowMessage& message) {
    if (message.id == kDragMessage && dragged_) {
        Raise(onDrag, std::exchange(dragged_, nullptr));
        return Handling::Taken;
    }
    if (message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK) {
        if (const TVHITTESTINFO hit = HitTest(message.MousePoint()); hit.flags & TVHT_ONITEMSTATEICON) {
            Focus();
            Raise(onStateClick, hit.hItem);
            return Handling::Taken;
        }
    }
    if (message.id == WM_CONTEXTMENU && message.MousePoint() == Point{-1, -1} && Selection()) {
        RECT label{};
        TreeView_GetItemRect(Handle(), Selection(), &label, TRUE);
        OpenContextMenu(Selection(), ToScreen({label.left, label.bottom}));
        return Handling::Taken;
    }
    if (Window::HandleMessage(message) == Handling::Taken) return Handling::Taken;
    if (message.id != WM_LBUTTONDOWN && message.id != WM_LBUTTONDBLCLK) return Handling::PassedOn;
    // Collapsing an item can move the selection to it without a notice.
    HandleNatively(Handle(), message);
    NoticeSelection();
    return Handling::Taken;
}

void TreeView::NoticeSelection() {
    const Item selection = Selection();
    if (std::exchange(noticed_, selection) != selection && !silent_) Raise(onSelect);
}

Handling TreeView::HandleNotice(WindowMessage& message) {
    if (message.id != WM_NOTIFY) return Handling::PassedOn;
    switch (reinterpret_cast<const NMHDR*>(message.lParam)->code) {
        case TVN_SELCHANGEDW: NoticeSelection(); break;
        case TVN_BEGINDRAGW:
            dragged_ = reinterpret_cast<const NMTREEVIEWW*>(message.lParam)->itemNew.hItem;
            PostMessageW(Handle(), kDragMessage, 0, 0);
            break;
        case TVN_BEGINLABELEDITW:
            message.result = !BeginEdit(reinterpret_cast<const NMTVDISPINFOW*>(message.lParam)->item.hItem);
            break;
        case TVN_ENDLABELEDITW:
            if (const TVITEMW& item = reinterpret_cast<const NMTVDISPINFOW*>(message.lParam)->item; item.pszText) {
                Raise(onEdited, item.hItem, item.pszText);
            }
            break;
        case NM_RCLICK:
            if (const Item item = ItemAt(ToClient(MessagePosition()))) OpenContextMenu(item, MessagePosition());
            message.result = TRUE;
            break;
        default: return Handling::PassedOn;
    }
    return Handling::Taken;
}

bool TreeView::BeginEdit(Item item) {
    if (!canEdit || !canEdit(item)) return false;
    SetWindowSubclass(reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL)), WantAllKeys, 0, 0);
    return true;
}

void TreeView::OpenContextMenu(Item item, Point screen) {
    Send(TVM_SELECTITEM, TVGN_CARET, item);
    Raise(onContextMenu, item, screen);
}

}  // namespace sorvex::ui
