/*
 * Finds child windows by class and text, and works them with window messages. ShownControls walks
 * the tree of windows, and the other finders filter its answer. Messages are sent, not posted, so
 * the control has dealt with the input when a helper returns.
 */
#include "Driving.h"

#include <stdexcept>

#include "platform/Text.h"

namespace sorvex::test {

std::vector<HWND> ShownControls(HWND parent, const wchar_t* className) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Skips a hidden window together with its children, so pages that are not showing add
        // nothing.
        if (!IsWindowVisible(child)) continue;
        wchar_t name[64];
        if (GetClassNameW(child, name, std::size(name)) && EqualsIgnoreCase(name, className)) found.push_back(child);
        std::ranges::copy(ShownControls(child, className), std::back_inserter(found));
    }
    return found;
}

HWND ShownControl(HWND parent, const wchar_t* className, const std::wstring& text) {
    for (const HWND control : ShownControls(parent, className)) {
        if (text.empty() || TextOf(control) == text) return control;
    }
    throw std::runtime_error("no " + ToCodePage(Format(L"{} {}", className, text), CP_UTF8));
}

HWND GridOf(HWND parent) {
    for (const HWND panel : ShownControls(parent, ui::kPanelClass)) {
        // Panels share one class; the tab stop tells the grid from the others.
        if (GetWindowLongW(panel, GWL_STYLE) & WS_TABSTOP) return panel;
    }
    return nullptr;
}

std::wstring TextOf(HWND control) {
    wchar_t text[256] = {};
    SendMessageW(control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

void Press(HWND button) {
    if (!IsWindowEnabled(button)) throw std::runtime_error("the button is disabled");
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void PressKey(HWND control, UINT key) {
    SendMessageW(control, WM_KEYDOWN, key, 0);
}

void Type(HWND edit, std::wstring_view text) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (const wchar_t character : text) SendMessageW(edit, WM_CHAR, character, 0);
}

void ClickRow(HWND grid, int index) {
    // Rows lie one pixel apart: unscaled, row 2 begins at 42 and is clicked at y = 47.
    SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, index * (ui::Scaled(20) + 1) + 5));
}

}  // namespace sorvex::test
