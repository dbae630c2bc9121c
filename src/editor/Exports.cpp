// The entry points of VizSorvexProp.dll.

#include "editor/form/MainForm.h"
#include "meters/Catalogue.h"
#include "platform/DllMain.h"
#include "platform/FloatingPoint.h"

using namespace sorvex;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    NoteLoaderEvent(reason, reserved);
    return TRUE;
}

// Runs the editor modally. True when it was closed with OK.
extern "C" BOOLEAN WINAPI Execute(HWND owner, HMODULE host, BOOLEAN extraSettings, BOOLEAN taskbarButton) {
    const FloatingPointScope floatingPoint;
    const auto run = [&] {
        StartLibrary();
        return RunEditor(owner, host, extraSettings != 0, taskbarButton != 0);
    };
    return Guard(false, run,
                 [owner](const std::wstring& message) { ui::ShowError(IsWindow(owner) ? owner : nullptr, message); });
}
