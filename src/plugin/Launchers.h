#pragma once

#include <windows.h>

namespace sorvex {

// Runs the settings editor, modal to `owner`, and unloads it again. With Ctrl held it shows its extended settings.
// False, and nothing said, when the editor's library cannot be used.
bool ShowPropertyEditor(HWND owner);

// These two say nothing when the program or the file is missing.
void LaunchSettingsHost();
void OpenHelpFile();

}  // namespace sorvex
