#pragma once

// Finding and working the editor's controls as a user would, from any thread.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

namespace sorvex::test {

// The shown controls of that class within a window, in Tab order.
std::vector<HWND> ShownControls(HWND parent, const wchar_t* className);
// Throws when there is none. Without a text, any will do.
HWND ShownControl(HWND parent, const wchar_t* className, const std::wstring& text = {});
HWND GridOf(HWND parent);

std::wstring TextOf(HWND control);
void Press(HWND button);
void PressKey(HWND control, UINT key);
// Over all that the box holds.
void Type(HWND edit, std::wstring_view text);
void ClickRow(HWND grid, int index);

// A window to put controls into.
class Stage : ui::Toolkit, public ui::Form {
public:
    Stage() : Form(ui::kPanelClass, nullptr) {
        Place({640, 400});
        ShowWindow(Handle(), SW_SHOW);
    }
};

}  // namespace sorvex::test
