#pragma once

#include <windows.h>

namespace sorvex {

// Runs the settings editor, modal to `owner`, and unloads it again. With Ctrl held it shows its extended settings.
// Throws when the editor's library cannot be used.
void ShowPropertyEditor(HWND owner);

}  // namespace sorvex
