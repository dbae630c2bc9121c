#include "plugin/Launchers.h"

#include <string>

#include "ResourceIds.h"
#include "platform/EditorLibrary.h"
#include "platform/Module.h"

namespace sorvex {

void ShowPropertyEditor(HWND owner) {
    ExecuteEditor(ModuleFolder().append(LoadResourceString(IDS_EDITOR_LIBRARY)), owner,
                  {.extraSettings = GetAsyncKeyState(VK_CONTROL) < 0});
}

}  // namespace sorvex
