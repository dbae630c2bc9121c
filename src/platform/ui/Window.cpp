#include "platform/ui/Window.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/Module.h"

namespace sorvex::ui {
namespace {

constexpr wchar_t kOwnerProperty[] = L"Sorvex.Window";

HWND SenderOf(const WindowMessage& message) {
    switch (message.id) {
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL: return reinterpret_cast<HWND>(message.lParam);
        case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(message.lParam)->hwndFrom;
        case WM_DRAWITEM: return reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam)->hwndItem;
        default: return nullptr;
    }
}

// A handler that fails on every paint or tick must not bury the user in messages.
void ReportFailure(HWND window, const std::wstring& message) {
    static constinit bool reporting = false;
    if (reporting) return;
    const ScopedValue once(reporting, true);
    ShowError(GetAncestor(window, GA_ROOT), message);
}

}  // namespace

Window::Window(Window& parent, const Creation& creation)
    : Window(parent.handle_, {creation.className, creation.style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                              creation.extendedStyle, creation.text}) {}

Window::Window(HWND owner, const Creation& creation)
    : handle_(CreateWindowExW(creation.extendedStyle, creation.className, creation.text.c_str(), creation.style, 0, 0,
                              0, 0, owner, nullptr, ThisModule(), nullptr)) {
    if (!handle_) ThrowSystemError(creation.className);
    SetFont(Toolkit::GetFontHandle());
    SetPropW(handle_, kOwnerProperty, this);
    SetWindowSubclass(handle_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

void Window::Destroy() {
    const HWND handle = handle_;
    if (!handle) return;
    DetachFamily();
    DestroyWindow(handle);
}

void Window::DetachFamily() {
    const auto detach = [](HWND child, LPARAM) WINAPI -> BOOL {
        if (Window* window = From(child)) window->Detach();
        return TRUE;
    };
    EnumChildWindows(handle_, detach, 0);
    Detach();
}

void Window::Detach() {
    RemoveWindowSubclass(handle_, Procedure, 0);
    RemovePropW(std::exchange(handle_, nullptr), kOwnerProperty);
}

Window* Window::From(HWND handle) {
    if (!handle || GetWindowThreadProcessId(handle, nullptr) != GetCurrentThreadId()) return nullptr;
    return static_cast<Window*>(GetPropW(handle, kOwnerProperty));
}

LRESULT Window::Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    Window& window = *reinterpret_cast<Window*>(self);
    WindowMessage message{id, wParam, lParam};
    const Handling handling = Guard(
        Handling::Taken, [&] { return window.HandleMessage(message); },
        [handle](const std::wstring& text) { ReportFailure(handle, text); });
    if (handling == Handling::PassedOn) HandleNatively(handle, message);
    // A window is also destroyed with its owner.
    if (id == WM_DESTROY) window.DetachFamily();
    return message.result;
}

Handling Window::HandleNatively(HWND window, WindowMessage& message) {
    message.result = DefSubclassProc(window, message.id, message.wParam, message.lParam);
    return Handling::Taken;
}

Handling Window::HandleMessage(WindowMessage& message) {
    if (Window* sender = From(SenderOf(message)); sender && sender != this) return sender->HandleNotice(message);
    switch (message.id) {
        case WM_GETDLGCODE:
            HandleNatively(handle_, message);
            if (Claims(message.wParam)) message.result |= DLGC_WANTMESSAGE;
            return Handling::Taken;
        case WM_KEYDOWN: return onKey ? onKey(static_cast<UINT>(message.wParam)) : Handling::PassedOn;
        case WM_CHAR: {
            // Ctrl and Enter type a line feed.
            const WPARAM key = message.wParam == L'\n' ? VK_RETURN : message.wParam;
            return key <= VK_SPACE && Claims(key) ? Handling::Taken : Handling::PassedOn;
        }
        case WM_MOUSEWHEEL:
            if (!onWheel) break;
            if (const int delta = GET_WHEEL_DELTA_WPARAM(message.wParam)) onWheel(delta > 0 ? 1 : -1);
            return Handling::Taken;
        case WM_SETFOCUS:
            HandleNatively(handle_, message);
            Raise(onFocus);
            return Handling::Taken;
        case WM_KILLFOCUS:
            HandleNatively(handle_, message);
            Raise(onBlur, reinterpret_cast<HWND>(message.wParam));
            return Handling::Taken;
    }
    return Handling::PassedOn;
}

bool Window::Claims(WPARAM key) const {
    return std::ranges::find(claimedKeys_, key) != claimedKeys_.end();
}

Rect Window::ClientRect() const {
    RECT rect{};
    GetClientRect(handle_, &rect);
    return Rect::From(rect);
}

Rect Window::ScreenRect() const {
    RECT rect{};
    GetWindowRect(handle_, &rect);
    return Rect::From(rect);
}

void Window::SetBounds(const Rect& bounds) {
    SetWindowPos(handle_, nullptr, bounds.left, bounds.top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

Point Window::ToScreen(Point client) const {
    POINT point = client.Native();
    ClientToScreen(handle_, &point);
    return Point::From(point);
}

Point Window::ToClient(Point screen) const {
    return screen - ToScreen({});
}

void Window::Show(bool shown) {
    if (shown != IsShown()) ShowWindow(handle_, shown ? SW_SHOWNA : SW_HIDE);
}

void Window::Enable(bool enabled) {
    if (enabled == IsEnabled()) return;
    // A disabled window that kept the focus would leave the keyboard dead.
    if (!enabled && HasFocus()) SetFocus(GetNextDlgTabItem(TopLevel(), handle_, TRUE));
    EnableWindow(handle_, enabled);
}

std::wstring Window::Text() const {
    std::wstring text(GetWindowTextLengthW(handle_), L'\0');
    text.resize(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void Window::SetText(const std::wstring& text) {
    if (text == Text()) return;
    const ScopedValue silence(silent_, true);
    SetWindowTextW(handle_, text.c_str());
}

void Window::SetStyle(DWORD bits, bool set) {
    const auto style = static_cast<DWORD>(GetWindowLongW(handle_, GWL_STYLE));
    SetWindowLongW(handle_, GWL_STYLE, static_cast<LONG>(set ? style | bits : style & ~bits));
}

}  // namespace sorvex::ui
