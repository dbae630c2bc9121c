#include "plugin/Launchers.h"

#include <string>

#include "ResourceIds.h"
#include "platform/Handles.h"
#include "platform/Module.h"

namespace sorvex {

void ShowPropertyEditor(HWND owner) {
    using Execute = BOOLEAN WINAPI(HWND owner, HMODULE host, BOOLEAN extraSettings, BOOLEAN taskbarButton);

    const std::wstring path = ModuleFolder().append(LoadResourceString(IDS_EDITOR_LIBRARY));
    const UniqueLibrary library(LoadLibraryW(path.c_str()));
    Execute* execute = library ? FindExport<Execute>(library.get(), "Execute") : nullptr;
    if (!execute) ThrowSystemError(path);
    execute(owner, ThisModule(), GetAsyncKeyState(VK_CONTROL) < 0, FALSE);
}

}  // namespace sorvex
