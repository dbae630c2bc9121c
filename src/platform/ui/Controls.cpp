#include "platform/ui/Controls.h"

#include "platform/Module.h"

namespace sorvex::ui {
namespace {

constexpr UINT kClosedUpMessage = WM_APP;

bool IsCommand(const WindowMessage& message, WORD code) {
    return message.id == WM_COMMAND && HIWORD(message.wParam) == code;
}

bool IsNotice(const WindowMessage& message, UINT code) {
    return message.id == WM_NOTIFY && reinterpret_cast<const NMHDR*>(message.lParam)->code == code;
}

}  // namespace

Label::Label(Window& parent, const std::wstring& text, DWORD style)
    : Window(parent, {WC_STATICW, style | SS_NOPREFIX, 0, text}) {}

int Label::TextWidth() const {
    const WindowDC dc(Handle());
    BorrowedCanvas canvas(dc.Handle());
    canvas.SetFont(Toolkit::GetFont());
    return canvas.TextExtent(Text()).width;
}

Button::Button(Window& parent, const std::wstring& caption, DWORD style)
    : Window(parent, {WC_BUTTONW, style | WS_TABSTOP, 0, caption}) {}

void Button::SetIcon(UniqueIcon icon) {
    SetStyle(BS_ICON, icon != nullptr);
    Send(BM_SETIMAGE, IMAGE_ICON, icon.get());
    icon_ = std::move(icon);
    Invalidate();
}

Handling Button::HandleMessage(WindowMessage& message) {
    if (message.id == WM_KEYDOWN && message.wParam == VK_RETURN && !onKey) {
        Raise(onClick);
        return Handling::Taken;
    }
    if (message.id == WM_GETDLGCODE && message.wParam == VK_RETURN) {
        // Enter presses the push button that has the focus.
        Window::HandleMessage(message);
        if (message.result & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) message.result |= DLGC_WANTMESSAGE;
        return Handling::Taken;
    }
    if (message.id != WM_SETFOCUS) return Window::HandleMessage(message);
    // An unchecked radio button clicks itself when it gets the focus.
    const ScopedValue silence(silent_, true);
    return Window::HandleMessage(message);
}

Handling Button::HandleNotice(WindowMessage& message) {
    if (IsCommand(message, BN_CLICKED) && !silent_) Raise(onClick);
    return Handling::PassedOn;
}

Edit::Edit(Window& parent, DWORD style, DWORD extendedStyle)
    : Window(parent, {WC_EDITW, style | WS_TABSTOP, extendedStyle}), memo_((style & ES_MULTILINE) != 0) {
    SetMaxLength(0);
}

Handling Edit::HandleMessage(WindowMessage& message) {
    if (!memo_) return Window::HandleMessage(message);
    if (message.id == WM_GETDLGCODE) {
        message.result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
        return Handling::Taken;
    }
    return HandleMemoKey(message) == Handling::Taken ? Handling::Taken : Window::HandleMessage(message);
}

// The native control would send these keys to a dialog that it takes its parent for.
Handling Edit::HandleMemoKey(const WindowMessage& message) {
    if (message.id != WM_KEYDOWN && message.id != WM_CHAR) return Handling::PassedOn;
    if (message.wParam != VK_TAB && message.wParam != VK_ESCAPE) return Handling::PassedOn;
    if (message.id == WM_CHAR) return Handling::Taken;
    if (message.wParam == VK_ESCAPE) {
        PostMessageW(TopLevel(), WM_COMMAND, IDCANCEL, 0);
    } else if (IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT)) {
        SetFocus(GetNextDlgTabItem(TopLevel(), Handle(), IsKeyDown(VK_SHIFT)));
    } else {
        Send(EM_REPLACESEL, TRUE, L"\t");
    }
    return Handling::Taken;
}

Handling Edit::HandleNotice(WindowMessage& message) {
    if (IsCommand(message, EN_CHANGE) && !silent_) Raise(onChange);
    return Handling::PassedOn;
}

ComboBox::ComboBox(Window& parent)
    : Window(parent, {WC_COMBOBOXW, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP}) {
    Send(CB_SETMINVISIBLE, 16);
}

void ComboBox::SetItems(std::span<const std::wstring> items) {
    Send(CB_RESETCONTENT);
    for (const std::wstring& item : items) Send(CB_ADDSTRING, 0, item.c_str());
}

void ComboBox::Place(const Rect& bounds) {
    constexpr int kBorders = 6;
    constexpr int kListRows = 17;
    Send(CB_SETITEMHEIGHT, -1, bounds.Height() - kBorders);
    Send(CB_SETITEMHEIGHT, 0, bounds.Height() - kBorders + 2);
    SetBounds(Rect::At(bounds.TopLeft(), {bounds.Width(), kListRows * bounds.Height()}));
}

Handling ComboBox::HandleMessage(WindowMessage& message) {
    if (message.id == kClosedUpMessage) {
        dropped_ = false;
        Raise(onCloseUp, accepted_);
        return Handling::Taken;
    }
    // The open list has its own use for Enter, Escape and the wheel.
    if ((message.id == WM_KEYDOWN || message.id == WM_MOUSEWHEEL) && Send(CB_GETDROPPEDSTATE))
        return Handling::PassedOn;
    return Window::HandleMessage(message);
}

Handling ComboBox::HandleNotice(WindowMessage& message) {
    if (message.id == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam));
        message.result = TRUE;
        return Handling::Taken;
    }
    if (message.id != WM_COMMAND) return Handling::PassedOn;
    switch (HIWORD(message.wParam)) {
        case CBN_DROPDOWN:
            dropped_ = true;
            accepted_ = false;
            break;
        case CBN_SELENDOK: accepted_ = true; break;
        case CBN_SELCHANGE: Raise(onChange); break;
        // The notices of a closing list come in no fixed order, so the event waits for all of them.
        case CBN_CLOSEUP: PostMessageW(Handle(), kClosedUpMessage, 0, 0); break;
    }
    return Handling::Taken;
}

void ComboBox::DrawItem(const DRAWITEMSTRUCT& draw) {
    const Item item{static_cast<int>(draw.itemID), Rect::From(draw.rcItem), (draw.itemState & ODS_SELECTED) != 0,
                    (draw.itemState & ODS_COMBOBOXEDIT) == 0};
    BorrowedCanvas canvas(draw.hDC);
    canvas.FillRect(item.rect, SystemColor(item.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    canvas.SetTextColor(SystemColor(item.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    canvas.SetBrushClear();
    if (item.index >= 0) Raise(onDrawItem, canvas, item);
}

TrackBar::TrackBar(Window& parent, DWORD style)
    : Window(parent, {TRACKBAR_CLASSW, style | TBS_FIXEDLENGTH | WS_TABSTOP}) {}

void TrackBar::SetRange(int min, int max) {
    Send(TBM_SETRANGEMIN, FALSE, min);
    Send(TBM_SETRANGEMAX, TRUE, max);
}

void TrackBar::SetSteps(int tickFrequency, int lineSize) {
    Send(TBM_SETTICFREQ, tickFrequency);
    Send(TBM_SETLINESIZE, 0, lineSize);
    Send(TBM_SETPAGESIZE, 0, 2 * lineSize);
}

Handling TrackBar::HandleNotice(WindowMessage& message) {
    if (message.id != WM_HSCROLL) return Handling::PassedOn;
    // The end of a drag or of any key, even of the Tab that brought the focus here, moves nothing.
    if (LOWORD(message.wParam) != TB_ENDTRACK) Raise(onChange);
    return Handling::Taken;
}

UpDown::UpDown(Window& parent) : Window(parent, {UPDOWN_CLASSW}) {
    constexpr int kRange = 1000;
    Send(UDM_SETRANGE32, -kRange, kRange);
}

Handling UpDown::HandleNotice(WindowMessage& message) {
    if (!IsNotice(message, UDN_DELTAPOS)) return Handling::PassedOn;
    Raise(onStep, reinterpret_cast<const NMUPDOWN*>(message.lParam)->iDelta);
    message.result = TRUE;  // stays in the middle of its range
    return Handling::Taken;
}

Hint::Hint(Window& target)
    : Window(target.TopLevel(), {TOOLTIPS_CLASSW, WS_POPUP | TTS_NOPREFIX, WS_EX_TOPMOST}), target_(target.Handle()) {
    std::wstring none;
    const TTTOOLINFOW tool = Tool(none.data());
    Send(TTM_ADDTOOLW, 0, &tool);
}

void Hint::Set(std::wstring text) {
    const TTTOOLINFOW tool = Tool(text.data());
    Send(TTM_ACTIVATE, FALSE);
    Send(TTM_UPDATETIPTEXTW, 0, &tool);
    Send(TTM_ACTIVATE, !text.empty());
}

TTTOOLINFOW Hint::Tool(wchar_t* text) const {
    return {.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
            .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
            .hwnd = target_,
            .uId = reinterpret_cast<UINT_PTR>(target_),
            .lpszText = text};
}

}  // namespace sorvex::ui
