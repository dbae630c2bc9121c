/*
 * Starts the editor library, the settings program and the help file, and keeps failures of the
 * latter two from the caller by way of Attempt.
 */
#include "plugin/Launchers.h"

#include <string>

#include "ResourceIds.h"
#include "foundation/Library.h"
#include "platform/EditorLibrary.h"
#include "platform/Files.h"
#include "platform/Module.h"

namespace sorvex {

bool ShowPropertyEditor(HWND owner) {
    // The key state is negative while Ctrl is down, as its top bit is set.
    return TryExecuteEditor(ModuleFolder().append(LoadResourceString(IDS_EDITOR_LIBRARY)), owner,
                            {.extraSettings = GetAsyncKeyState(VK_CONTROL) < 0})
        .has_value();
}

void LaunchSettingsHost() {
    Attempt([] { ShellOpen(HostProgramPath(), HostSwitches()); });
}

void OpenHelpFile() {
    Attempt([] { ShellOpen(ModuleFolder() + L"VizSorvex.chm"); });
}

}  // namespace sorvex
