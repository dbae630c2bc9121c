#include "platform/ui/Toolkit.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "platform/Module.h"

namespace sorvex::ui {

WindowClass::WindowClass(const wchar_t* name) : name_(name) {
    const WNDCLASSW description{.style = CS_DBLCLKS,
                                .lpfnWndProc = DefWindowProcW,
                                .hInstance = ThisModule(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = name};
    registered_ = RegisterClassW(&description) != 0;
    if (!registered_ && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) ThrowSystemError(name);
}

WindowClass::~WindowClass() {
    if (registered_) UnregisterClassW(name_, ThisModule());
}

ManifestScope::ManifestScope() {
    const ACTCTXW manifest{.cbSize = sizeof manifest,
                           .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
                           .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID,
                           .hModule = ThisModule()};
    context_ = CreateActCtxW(&manifest);
    if (context_ != INVALID_HANDLE_VALUE) ActivateActCtx(context_, &cookie_);
}

ManifestScope::~ManifestScope() {
    if (cookie_ != 0) DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

Toolkit::Toolkit(Font font) : font_(std::move(font)), fontHandle_(CreateGdiFont(font_, ScreenDpi())) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

int ScreenDpi() {
    static const int dpi = GetDeviceCaps(WindowDC(nullptr).Handle(), LOGPIXELSY);
    return dpi;
}

int Scaled(int length) {
    return MulDiv(length, ScreenDpi(), USER_DEFAULT_SCREEN_DPI);
}

void ShowError(HWND owner, const std::wstring& message) {
    const std::wstring title = ReadModuleVersion(ThisModule()).value_or(ModuleVersion{}).productName;
    MessageBoxW(owner, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

bool DrawThemed(Canvas& canvas, const wchar_t* themeClass, int part, int state, const Rect& rect) {
    const Unique<HTHEME, CloseThemeData> theme(OpenThemeData(nullptr, themeClass));
    const RECT native = rect.Native();
    return theme && SUCCEEDED(DrawThemeBackground(theme.get(), canvas.Handle(), part, state, &native, nullptr));
}

}  // namespace sorvex::ui
