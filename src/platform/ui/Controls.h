#pragma once

// The simple native controls.

#include <functional>
#include <span>
#include <string>

#include "platform/Canvas.h"
#include "platform/ui/Images.h"
#include "platform/ui/Window.h"

namespace sorvex::ui {

class Label : public Window {
public:
    // With SS_ styles.
    explicit Label(Window& parent, const std::wstring& text = {}, DWORD style = SS_LEFT);

    int TextWidth() const;
};

// Any kind of button, by its BS_ styles.
class Button : public Window {
public:
    explicit Button(Window& parent, const std::wstring& caption = {}, DWORD style = BS_PUSHBUTTON);

    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
    // Shown in place of the caption, unless it is null.
    void SetIcon(UniqueIcon icon);

    std::function<void()> onClick;

private:
    Handling HandleMessage(WindowMessage& message) override;
    Handling HandleNotice(WindowMessage& message) override;

    UniqueIcon icon_;
};

class Edit : public Window {
public:
    static constexpr DWORD kMemoStyle =
        ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL;

    // With ES_ styles. A box of several lines takes Tab as text; Ctrl and Tab leave it.
    explicit Edit(Window& parent, DWORD style = ES_AUTOHSCROLL, DWORD extendedStyle = WS_EX_CLIENTEDGE);

    // 0 is no limit.
    void SetMaxLength(int length) { Send(EM_SETLIMITTEXT, length); }
    void SetReadOnly(bool readOnly) { Send(EM_SETREADONLY, readOnly); }
    void SetMargins(int pixels) { Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(pixels, pixels)); }
    void SelectAll() { Send(EM_SETSEL, 0, -1); }

    std::function<void()> onChange;

protected:
    Handling HandleMessage(WindowMessage& message) override;

private:
    Handling HandleNotice(WindowMessage& message) override;
    Handling HandleMemoKey(const WindowMessage& message);

    bool memo_;
};

// A drop-down list whose items its owner paints.
class ComboBox : public Window {
public:
    struct Item {
        int index;  // -1 while nothing is selected
        Rect rect;
        bool selected;
        bool inList;
    };

    explicit ComboBox(Window& parent);

    void SetItems(std::span<const std::wstring> items);
    // -1 is none.
    int Selection() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void Select(int index) { Send(CB_SETCURSEL, index); }
    // The closed box fills the rectangle.
    void Place(const Rect& bounds);
    // True until onCloseUp is raised.
    bool IsDropped() const { return dropped_; }

    std::function<void()> onChange;
    std::function<void(bool accepted)> onCloseUp;
    // The background is filled and the text colour set.
    std::function<void(Canvas&, const Item&)> onDrawItem;

private:
    Handling HandleMessage(WindowMessage& message) override;
    Handling HandleNotice(WindowMessage& message) override;
    void DrawItem(const DRAWITEMSTRUCT& draw);

    bool dropped_ = false;
    bool accepted_ = false;
};

class TrackBar : public Window {
public:
    // With TBS_ styles.
    TrackBar(Window& parent, DWORD style);

    void SetRange(int min, int max);
    void SetSteps(int tickFrequency, int lineSize);
    void SetThumbLength(int length) { Send(TBM_SETTHUMBLENGTH, length); }
    // Needs TBS_ENABLESELRANGE.
    void Highlight(int from, int to) { Send(TBM_SETSEL, TRUE, MAKELPARAM(from, to)); }
    int Position() const { return static_cast<int>(Send(TBM_GETPOS)); }
    void SetPosition(int position) { Send(TBM_SETPOS, TRUE, position); }

    // Also raised by a click that leaves the position as it is.
    std::function<void()> onChange;

private:
    Handling HandleNotice(WindowMessage& message) override;
};

// A pair of arrows. It holds no value of its own.
class UpDown : public Window {
public:
    explicit UpDown(Window& parent);

    // Positive for up. An arrow that is held takes ever larger steps.
    std::function<void(int steps)> onStep;

private:
    Handling HandleNotice(WindowMessage& message) override;
};

// The hint that appears when the pointer rests on a window.
class Hint : Window {
public:
    explicit Hint(Window& target);

    // Takes down the hint that is showing. An empty text shows none.
    void Set(std::wstring text);

private:
    TTTOOLINFOW Tool(wchar_t* text) const;

    HWND target_;
};

}  // namespace sorvex::ui
