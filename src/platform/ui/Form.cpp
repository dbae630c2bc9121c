#include "platform/ui/Form.h"

namespace sorvex::ui {
namespace {

constexpr DWORD kFormStyle = (WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX) | WS_CLIPCHILDREN;

HWND TopLevelOf(HWND window) {
    return IsWindow(window) ? GetAncestor(window, GA_ROOT) : nullptr;
}

// False for WM_QUIT, which is left in the queue for the outer loops.
bool NextMessage(MSG& message) {
    if (GetMessageW(&message, nullptr, 0, 0) != 0) return true;
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
}

}  // namespace

Form::Form(const wchar_t* className, HWND owner)
    : Panel(TopLevelOf(owner), {className, kFormStyle, WS_EX_CONTROLPARENT}), owner_(TopLevelOf(owner)) {}

ModalResult Form::ShowModal() {
    const bool disabledOwner = owner_ && !EnableWindow(owner_, FALSE);
    // The owner comes back first, or hiding the form would activate some other program.
    const ScopeExit leave([&] {
        if (disabledOwner) EnableWindow(owner_, TRUE);
        Show(false);
    });
    Idle();
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    RestoreFocus();
    // The window is destroyed with its owner.
    for (MSG message; !result_ && Handle();) {
        Attempt([this] { Idle(); }, [this](const std::wstring& text) { ShowError(Handle(), text); });
        if (!NextMessage(message)) break;
        Dispatch(message);
    }
    return result_.value_or(ModalResult::Cancel);
}

void Form::Dispatch(MSG& message) {
    if (IsChild(Handle(), GetFocus())) lastFocus_ = GetFocus();
    if (Contains(message.hwnd)) {
        const auto shortcut = [&] { return HandleShortcut(static_cast<UINT>(message.wParam)); };
        const auto report = [this](const std::wstring& text) { ShowError(Handle(), text); };
        if (message.message == WM_KEYDOWN && Guard(Handling::Taken, shortcut, report) == Handling::Taken) return;
        if (IsDialogMessageW(Handle(), &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Form::EndModal(ModalResult result) {
    result_ = result;
    // A message sent from another thread does not end the wait for the next one.
    PostMessageW(Handle(), WM_NULL, 0, 0);
}

void Form::RestoreFocus() {
    const bool usable = IsChild(Handle(), lastFocus_) && IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_);
    if (const HWND target = usable ? lastFocus_ : GetNextDlgTabItem(Handle(), nullptr, FALSE)) SetFocus(target);
}

Handling Form::HandleMessage(WindowMessage& message) {
    switch (message.id) {
        case WM_CLOSE: EndModal(ModalResult::Cancel); return Handling::Taken;
        case WM_COMMAND:
            if (message.lParam != 0) break;
            if (LOWORD(message.wParam) == IDOK) Accept();
            if (LOWORD(message.wParam) == IDCANCEL) EndModal(ModalResult::Cancel);
            return Handling::Taken;
        case WM_SETFOCUS: RestoreFocus(); return Handling::Taken;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(message.lParam)->ptMinTrackSize = {minimumSize_.width, minimumSize_.height};
            return Handling::Taken;
    }
    return Panel::HandleMessage(message);
}

void Form::SetIcon(HMODULE module, const wchar_t* name) {
    for (const int which : {ICON_SMALL, ICON_BIG}) {
        const int size = GetSystemMetrics(which == ICON_SMALL ? SM_CXSMICON : SM_CXICON);
        icons_[which] = LoadSizedIcon(module, name, size);
        Send(WM_SETICON, which, icons_[which].get());
    }
}

void Form::ShowInTaskbar() {
    SetWindowLongW(Handle(), GWL_EXSTYLE, GetWindowLongW(Handle(), GWL_EXSTYLE) | WS_EX_APPWINDOW);
    SetStyle(WS_MINIMIZEBOX, true);
}

void Form::Place(Size client) {
    RECT frame = Rect::Of(client).Native();
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const Size workArea = Rect::From(work).Extent();
    RECT owner{};
    const Rect around = GetWindowRect(owner_, &owner) ? Rect::From(owner) : Rect::Of(workArea);
    SetBounds(PlaceWindow(Rect::From(frame).Extent(), around, workArea));
}

Rect PlaceWindow(Size size, const Rect& around, Size workArea) {
    size = {std::min(size.width, workArea.width), std::min(size.height, workArea.height)};
    const Rect centered = CenteredIn(around, size);
    return Rect::At({std::clamp(centered.left, 0, workArea.width - size.width),
                     std::clamp(centered.top, 0, workArea.height - size.height)},
                    size);
}

std::optional<Point> TrackDrag(Window& source, const std::function<bool(Point)>& accepts) {
    constexpr UINT kRestingIntervalMs = 100;
    SetCapture(source.Handle());
    const UINT_PTR timer = SetTimer(nullptr, 0, kRestingIntervalMs, nullptr);
    const ScopeExit release([timer] {
        KillTimer(nullptr, timer);
        ReleaseCapture();
    });
    for (MSG message; source.Handle() && GetCapture() == source.Handle() && NextMessage(message);) {
        const Point point = Point::From(message.pt);
        const UINT id = message.message;
        if (id == WM_LBUTTONUP) return accepts(point) ? std::optional(point) : std::nullopt;
        if (id == WM_RBUTTONDOWN || (id == WM_KEYDOWN && message.wParam == VK_ESCAPE)) break;
        if (id == WM_MOUSEMOVE || (id == WM_TIMER && !message.hwnd && message.wParam == timer)) {
            SetCursor(LoadCursorW(nullptr, accepts(point) ? IDC_HAND : IDC_NO));
        } else if (id < WM_KEYFIRST || id > WM_KEYLAST) {
            DispatchMessageW(&message);
        }
    }
    return std::nullopt;
}

}  // namespace sorvex::ui
