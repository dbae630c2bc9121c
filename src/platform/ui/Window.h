#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Scope.h"
#include "platform/WindowMessage.h"
#include "platform/ui/Toolkit.h"

namespace sorvex::ui {

// Calls the handler of an event, if there is one.
template <class Handler, class... Arguments>
void Raise(const Handler& handler, Arguments&&... arguments) {
    if (handler) handler(std::forward<Arguments>(arguments)...);
}

// The owner of a window. Events tell what the user did: a change made in code raises none.
// An exception in a handler is shown to the user, and the program goes on.
class Window : Pinned {
public:
    virtual ~Window() { Destroy(); }

    // Destroys the window and all within it without raising another event. Call it before the members that
    // handlers use are gone.
    void Destroy();

    HWND Handle() const { return handle_; }
    HWND TopLevel() const { return GetAncestor(handle_, GA_ROOT); }

    Rect ClientRect() const;
    Rect ScreenRect() const;
    // In the parent's client coordinates.
    void SetBounds(const Rect& bounds);
    Point ToScreen(Point client) const;
    Point ToClient(Point screen) const;

    bool IsShown() const { return (GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE) != 0; }
    void Show(bool shown = true);
    bool IsEnabled() const { return IsWindowEnabled(handle_); }
    void Enable(bool enabled);
    void Invalidate() {
        if (handle_) InvalidateRect(handle_, nullptr, FALSE);
    }

    void Focus() { SetFocus(handle_); }
    bool Contains(HWND window) const { return window == handle_ || IsChild(handle_, window); }
    bool HasFocus() const { return Contains(GetFocus()); }

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    void SetFont(HFONT font) { Send(WM_SETFONT, font, TRUE); }
    void SetStyle(DWORD bits, bool set);

    // Keys that would otherwise work the dialog, such as Enter, come to onKey, and type nothing.
    void ClaimKeys(std::vector<UINT> keys) { claimedKeys_ = std::move(keys); }

    std::function<Handling(UINT key)> onKey;
    // With 1 for up or -1 for down.
    std::function<void(int direction)> onWheel;
    std::function<void()> onFocus;
    std::function<void(HWND next)> onBlur;

protected:
    struct Creation {
        const wchar_t* className;
        DWORD style = 0;
        DWORD extendedStyle = 0;
        std::wstring text;
    };

    // A visible child. The Tab key visits children in the order of their creation.
    Window(Window& parent, const Creation& creation);
    // A top-level window.
    Window(HWND owner, const Creation& creation);

    virtual Handling HandleMessage(WindowMessage& message);
    // What this control tells its parent: WM_COMMAND, WM_NOTIFY, WM_DRAWITEM or a scroll message.
    virtual Handling HandleNotice(WindowMessage&) { return Handling::PassedOn; }
    // Lets the native window have the message now.
    static Handling HandleNatively(HWND window, WindowMessage& message);

    template <class W = WPARAM, class L = LPARAM>
    LRESULT Send(UINT message, W wParam = {}, L lParam = {}) const {
        return SendMessageW(handle_, message, ToParameter<WPARAM>(wParam), ToParameter<LPARAM>(lParam));
    }

    // True while code, and not the user, is changing the control.
    bool silent_ = false;

private:
    template <class Parameter, class T>
    static Parameter ToParameter(T value) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<Parameter>(value);
        } else {
            return static_cast<Parameter>(value);
        }
    }

    static Window* From(HWND handle);
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR self);
    void DetachFamily();
    void Detach();
    bool Claims(WPARAM key) const;

    HWND handle_;
    std::vector<UINT> claimedKeys_;
};

}  // namespace sorvex::ui
