// PropDeck.exe: shows the settings editor in a process of its own. The editor reads the command line itself.

#include <windows.h>

#include "platform/EditorLibrary.h"
#include "platform/Error.h"
#include "platform/Module.h"
#include "platform/ui/Toolkit.h"

using namespace sorvex;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    const auto run = [] { ExecuteEditor(ModuleFolder() + L"VizSorvexProp.dll", nullptr, {.taskbarButton = true}); };
    const auto report = [](const std::wstring& reason) {
        ui::ShowError(nullptr, L"設定画面を開けません。\r\nThe settings editor cannot be opened.\r\n\r\n" + reason);
    };
    return Attempt(run, report) ? 0 : 1;
}
