#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Handles.h"
#include "platform/Scope.h"

namespace sorvex {

class Menu;

struct MenuItem {
    enum class Kind { Command, Radio, Separator };

    std::wstring caption;  // "&" marks the mnemonic
    std::function<void()> action;
    Kind kind = Kind::Command;
    bool checked = false;
    bool enabled = true;
    bool startsColumn = false;
    UniqueGdi<HBITMAP> image;  // premultiplied alpha
    std::unique_ptr<Menu> subMenu;
};

// A popup menu whose items carry their actions. It is plain data until it is shown.
class Menu {
public:
    using Action = std::function<void()>;

    MenuItem& Add(std::wstring_view caption, Action action = {});
    // The action receives the state that the click gives the item.
    MenuItem& AddCheck(std::wstring_view caption, bool checked, std::function<void(bool)> action);
    MenuItem& AddRadio(std::wstring_view caption, bool checked, Action action);
    Menu& AddSubMenu(std::wstring_view caption, bool enabled = true);
    // Never first, and never two in a row.
    void AddSeparator();

    const std::deque<MenuItem>& Items() const { return items_; }

    // Shows the menu until the user has chosen. Anything can happen meanwhile, so the chosen action runs only
    // if the object that it works on still lives.
    void Popup(Point screenPoint, const Lifetime::Watcher& owner) const;

private:
    std::deque<MenuItem> items_;
};

// Makes a name safe as a caption, so that its "&" shows as such.
std::wstring EscapeMnemonics(std::wstring_view text);

// Tells whether a popup menu of this library is open.
class TPopupListEx {
public:
    static bool InMenuLoop();
};

}  // namespace sorvex
