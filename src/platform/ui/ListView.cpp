#include "platform/ui/ListView.h"

#include <uxtheme.h>

namespace sorvex::ui {
namespace {

// A drag begins only when the control is done with the press, since the drop may remove items.
constexpr UINT kDragMessage = WM_APP;

}  // namespace

ListView::ListView(Window& parent, const Strings& columns, const ImageList& images)
    : Window(parent,
             {WC_LISTVIEWW,
              LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_AUTOARRANGE | LVS_NOSORTHEADER | WS_TABSTOP,
              WS_EX_CLIENTEDGE}) {
    SetWindowTheme(Handle(), L"Explorer", nullptr);
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
    Send(LVM_SETIMAGELIST, LVSIL_NORMAL, images.Handle());
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, images.Handle());
    for (int index = 0; const std::wstring& caption : columns) {
        const LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = const_cast<wchar_t*>(caption.c_str())};
        Send(LVM_INSERTCOLUMNW, index++, &column);
    }
}

void ListView::ShowAsIcons(bool icons) {
    Send(LVM_SETVIEW, icons ? LV_VIEW_ICON : LV_VIEW_DETAILS);
    if (icons) Send(LVM_ARRANGE, LVA_DEFAULT);
}

void ListView::SetItems(std::span<const Item> items) {
    const ScopedValue silence(silent_, true);
    Send(WM_SETREDRAW, FALSE);
    const int wanted = static_cast<int>(items.size());
    int count = static_cast<int>(Send(LVM_GETITEMCOUNT));
    while (count > wanted) Send(LVM_DELETEITEM, --count);
    while (count < wanted) {
        const LVITEMW blank{.iItem = count++};
        Send(LVM_INSERTITEMW, 0, &blank);
    }
    for (int i = 0; i < wanted; ++i) SetItem(i, items[i]);
    Send(WM_SETREDRAW, TRUE);
    if (const auto selected = SelectedIndexes(); !selected.empty()) Send(LVM_ENSUREVISIBLE, selected.front());
    InvalidateRect(Handle(), nullptr, TRUE);
}

void ListView::SetItem(int index, const Item& item) {
    for (int column = 0; const std::wstring& text : item.texts) {
        const LVITEMW cell{.iSubItem = column++, .pszText = const_cast<wchar_t*>(text.c_str())};
        Send(LVM_SETITEMTEXTW, index, &cell);
    }
    const LVITEMW look{.mask = LVIF_IMAGE | LVIF_STATE,
                       .iItem = index,
                       .state = (item.marked ? INDEXTOOVERLAYMASK(1u) : 0u) | (item.selected ? LVIS_SELECTED : 0u),
                       .stateMask = LVIS_OVERLAYMASK | LVIS_SELECTED,
                       .iImage = item.image};
    Send(LVM_SETITEMW, 0, &look);
}

std::vector<int> ListView::SelectedIndexes() const {
    std::vector<int> indexes;
    for (int i = -1; Handle() && (i = static_cast<int>(Send(LVM_GETNEXTITEM, i, LVNI_SELECTED))) >= 0;) {
        indexes.push_back(i);
    }
    return indexes;
}

Handling ListView::HandleMessage(WindowMessage& message) {
    if (message.id != kDragMessage) return Window::HandleMessage(message);
    Raise(onDrag);
    return Handling::Taken;
}

Handling ListView::HandleNotice(WindowMessage& message) {
    if (message.id != WM_NOTIFY || silent_) return Handling::PassedOn;
    switch (reinterpret_cast<const NMHDR*>(message.lParam)->code) {
        case LVN_ITEMCHANGED: {
            const auto& change = *reinterpret_cast<const NMLISTVIEW*>(message.lParam);
            if ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) Raise(onSelect);
            break;
        }
        case NM_DBLCLK:
            if (const int index = reinterpret_cast<const NMITEMACTIVATE*>(message.lParam)->iItem; index >= 0) {
                Raise(onDoubleClick, index);
            }
            break;
        case LVN_BEGINDRAG: PostMessageW(Handle(), kDragMessage, 0, 0); break;
        default: return Handling::PassedOn;
    }
    return Handling::Taken;
}

}  // namespace sorvex::ui
