#include "plugin/Launchers.h"

#include <string>

#include "ResourceIds.h"
#include "foundation/Library.h"
#include "platform/EditorLibrary.h"
#include "platform/Files.h"
#include "platform/Module.h"

namespace sorvex {

void ShowPropertyEditor(HWND owner) {
    ExecuteEditor(ModuleFolder().append(LoadResourceString(IDS_EDITOR_LIBRARY)), owner,
                  {.extraSettings = GetAsyncKeyState(VK_CONTROL) < 0});
}

void LaunchSettingsHost() {
    Attempt([] { ShellOpen(HostProgramPath(), HostSwitches()); });
}

void OpenHelpFile() {
    Attempt([] { ShellOpen(ModuleFolder() + L"VizSorvex.chm"); });
}

}  // namespace sorvex
