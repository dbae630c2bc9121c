#include "platform/Menu.h"

#include <vector>

#include "platform/Module.h"
#include "platform/Text.h"

namespace sorvex {
namespace {

using UniqueMenu = Unique<HMENU, DestroyMenu>;

int menuLoopDepth = 0;

// An item's command id is its place in `commands`, counted from 1.
UniqueMenu Realize(const Menu& menu, std::vector<const MenuItem*>& commands) {
    UniqueMenu handle(CreatePopupMenu());
    if (!handle) ThrowSystemError(L"CreatePopupMenu");
    UINT position = 0;
    for (const MenuItem& item : menu.Items()) {
        commands.push_back(&item);
        MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE, .fType = MFT_SEPARATOR};
        UniqueMenu subMenu;
        if (item.kind != MenuItem::Kind::Separator) {
            info.fMask |= MIIM_STRING | MIIM_STATE | MIIM_ID | MIIM_BITMAP | MIIM_SUBMENU;
            info.fType =
                (item.kind == MenuItem::Kind::Radio ? MFT_RADIOCHECK : 0) | (item.startsColumn ? MFT_MENUBARBREAK : 0);
            info.fState = (item.checked ? MFS_CHECKED : 0) | (item.enabled ? 0 : MFS_DISABLED);
            info.wID = static_cast<UINT>(commands.size());
            info.dwTypeData = const_cast<wchar_t*>(item.caption.c_str());
            info.hbmpItem = item.image.get();
            if (item.subMenu) subMenu = Realize(*item.subMenu, commands);
            info.hSubMenu = subMenu.get();
        }
        if (!InsertMenuItemW(handle.get(), position++, TRUE, &info)) ThrowSystemError(L"InsertMenuItem");
        static_cast<void>(subMenu.release());  // its parent destroys it now
    }
    return handle;
}

const MenuItem* Track(const Menu& menu, Point screenPoint) {
    std::vector<const MenuItem*> commands;
    const UniqueMenu handle = Realize(menu, commands);
    // A hidden window of our own keeps the menu's messages away from the host.
    const UniqueWindow owner(CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                             ThisModule(), nullptr));
    const ScopedValue depth(menuLoopDepth, menuLoopDepth + 1);
    const int command = TrackPopupMenuEx(handle.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_VERPOSANIMATION,
                                         screenPoint.x, screenPoint.y, owner.get(), nullptr);
    return command > 0 ? commands.at(command - 1) : nullptr;
}

}  // namespace

MenuItem& Menu::Add(std::wstring_view caption, Action action) {
    return items_.emplace_back(MenuItem{std::wstring(caption), std::move(action)});
}

MenuItem& Menu::AddCheck(std::wstring_view caption, bool checked, std::function<void(bool)> action) {
    MenuItem& item = Add(caption, [checked, action = std::move(action)] { action(!checked); });
    item.checked = checked;
    return item;
}

MenuItem& Menu::AddRadio(std::wstring_view caption, bool checked, Action action) {
    MenuItem& item = Add(caption, std::move(action));
    item.kind = MenuItem::Kind::Radio;
    item.checked = checked;
    return item;
}

Menu& Menu::AddSubMenu(std::wstring_view caption, bool enabled) {
    MenuItem& item = Add(caption);
    item.enabled = enabled;
    item.subMenu = std::make_unique<Menu>();
    return *item.subMenu;
}

void Menu::AddSeparator() {
    if (!items_.empty() && items_.back().kind != MenuItem::Kind::Separator) Add({}).kind = MenuItem::Kind::Separator;
}

void Menu::Popup(Point screenPoint, const Lifetime::Watcher& owner) const {
    const MenuItem* chosen = Track(*this, screenPoint);
    if (chosen && chosen->action && !owner.expired()) chosen->action();
}

std::wstring EscapeMnemonics(std::wstring_view text) {
    return ReplaceAll(text, L"&", L"&&");
}

bool TPopupListEx::InMenuLoop() {
    return menuLoopDepth != 0;
}

}  // namespace sorvex
