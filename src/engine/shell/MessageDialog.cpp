/*
 * Builds a modal message box at run time, without a dialog resource, and reports which button
 * ended it. ShowMessageDialog makes a MessageDialog and calls Run, which passes the object to the
 * window procedure as the init parameter. On WM_INITDIALOG, Build measures the texts, lays out
 * icon, text and button row, and sizes the window to fit. A button travels as a control id: IdOf
 * gives it, EndDialog carries it out of the modal loop, and Run turns it back into a DialogButton.
 */
#include "engine/shell/MessageDialog.h"

#include <optional>
#include <vector>

#include "foundation/texts/Texts.h"
#include "platform/Canvas.h"
#include "platform/Module.h"
#include "platform/TaskModalScope.h"

namespace sorvex {
namespace {

// Clear of IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape.
constexpr int kFirstButtonId = 100;

struct Appearance {
    const wchar_t* caption;
    const wchar_t* icon;
    UINT sound;
};

Appearance AppearanceOf(DialogType type) {
    switch (type) {
        case DialogType::Warning: return {L"警告", IDI_WARNING, MB_ICONEXCLAMATION};
        case DialogType::Error: return {L"エラー", IDI_ERROR, MB_ICONHAND};
        case DialogType::Information: return {L"情報", IDI_INFORMATION, MB_ICONASTERISK};
        case DialogType::Confirmation: return {L"確認", IDI_QUESTION, MB_ICONQUESTION};
        // A null icon makes Run skip the sound, and makes Build leave out the icon control and
        // start the text at the left margin.
        default: return {TSTR::Etc(EtcText::ProductName).c_str(), nullptr, 0};
    }
}

const wchar_t* CaptionOf(DialogButton button) {
    using enum DialogButton;
    switch (button) {
        case Yes: return TSTR::Value(ValueText::Yes).c_str();
        case No: return TSTR::Value(ValueText::No).c_str();
        case YesToAll: return L"すべてはい";
        case NoToAll: return L"すべていいえ";
        case All: return L"すべて";
        case Ok: return TSTR::Caption(CaptionText::Ok).c_str();
        case Cancel: return TSTR::Caption(CaptionText::Cancel).c_str();
        case Retry: return L"再試行";
        case Ignore: return L"無視";
        case Abort: return L"中止";
        default: return L"ヘルプ";
    }
}

int IdOf(DialogButton button) {
    // Yes becomes 100, Ok 105 and Help 110. Run subtracts the same offset, so the two must change
    // together.
    return kFirstButtonId + static_cast<int>(button);
}

class MessageDialog : Pinned {
public:
    MessageDialog(HWND owner, const DialogMessage& message) : owner_(owner), message_(message) {
        // Follows the enum's order, which becomes the order of the row. It relies on the values
        // running without gaps from 0 to Help; a button declared after Help would not be shown.
        for (int i = 0; i <= static_cast<int>(DialogButton::Help); ++i) {
            if (message.buttons.Has(DialogButton{i})) buttons_.push_back(DialogButton{i});
        }
        // An empty set still needs a button to press. Only buttons_ gets it; message_.buttons
        // stays empty.
        if (buttons_.empty()) buttons_.push_back(DialogButton::Ok);
    }

    DialogButton Run() {
        // No menu, class or title follow the header; the controls are made once the text can be measured.
        alignas(DWORD) const struct {
            DLGTEMPLATE header{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME};
            WORD nothing[3]{};
        } layout;

        if (appearance_.icon) MessageBeep(appearance_.sound);
        const TaskModalScope modal(owner_);
        // The owner of a dialog has to be a top-level window, so the root of owner_ is passed.
        // Place still centres over owner_ itself, which may be a child.
        const INT_PTR id = DialogBoxIndirectParamW(ThisModule(), &layout.header, GetAncestor(owner_, GA_ROOT),
                                                   Procedure, reinterpret_cast<LPARAM>(this));
        // Failure to open the dialog (-1 or 0) and a failed Build (0) both lie below 100 and count
        // as Cancel, whether or not that button was offered.
        return id >= kFirstButtonId ? static_cast<DialogButton>(id - kFirstButtonId) : DialogButton::Cancel;
    }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
        if (id == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
        // Messages that arrive before WM_INITDIALOG find a null pointer here. They must go on to
        // the default branch, which does not touch it.
        auto* dialog = reinterpret_cast<MessageDialog*>(GetWindowLongPtrW(window, DWLP_USER));
        switch (id) {
            case WM_INITDIALOG:
                dialog->window_ = window;
                // Without its controls the dialog could not be used, so it ends at once; the 0
                // makes Run return Cancel.
                if (!Attempt([dialog] { dialog->Build(); })) EndDialog(window, 0);
                return FALSE;  // the focus is set already
            case WM_COMMAND: dialog->OnCommand(LOWORD(wParam)); return TRUE;
            // Unlike Escape, the close box ends the dialog in every case: with Ok as the sole
            // button it gives 106, which is Cancel.
            case WM_CLOSE: EndDialog(window, IdOf(dialog->CancelButton().value_or(DialogButton::Cancel))); return TRUE;
            default: return FALSE;
        }
    }

    std::optional<DialogButton> CancelButton() const {
        using enum DialogButton;
        for (const DialogButton button : {Cancel, Abort, Ignore, No}) {
            if (message_.buttons.Has(button)) return button;
        }
        return std::nullopt;
    }

    void OnCommand(int id) {
        // The notification code is not looked at, so no control may have SS_NOTIFY or BS_NOTIFY: a
        // static's id of -1 would arrive as 65535 and pass this test.
        if (id >= kFirstButtonId) EndDialog(window_, id);
        // Escape does nothing when the message offers none of the buttons that can stand for it.
        if (id == IDCANCEL && CancelButton()) EndDialog(window_, IdOf(*CancelButton()));
    }

    void Build() {
        const WindowDC dc(window_);
        const Font font{.size = LanguageFontSize};
        // Kept in a member because the controls go on drawing with the font after Build returns,
        // and WM_SETFONT does not make them its owner.
        font_ = CreateGdiFont(font, GetDeviceCaps(dc.Handle(), LOGPIXELSY));
        const SavedDC saved(dc.Handle());
        SelectObject(dc.Handle(), font_.get());
        const auto measure = [&](const wchar_t* text) {
            // Text wraps at half the screen's width. DT_NOPREFIX matches SS_NOPREFIX of the text
            // control, so an ampersand is measured as it is drawn.
            RECT bounds{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
            DrawTextW(dc.Handle(), text, -1, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
            return Rect::From(bounds).Extent();
        };

        // All distances follow the height of a line.
        const int unit = measure(L"X").height;
        Size button{6 * unit, 2 * unit};
        // All buttons share the width of the widest caption plus one unit, but never less than six
        // units.
        for (const DialogButton each : buttons_)
            button.width = std::max(button.width, measure(CaptionOf(each)).width + unit);
        const int pitch = button.width + unit / 2;
        // There is one gap fewer than there are buttons. With a unit of 16 and three buttons of
        // 96, the pitch is 104 and the row 3 * 104 - 8 = 304.
        const int rowWidth = static_cast<int>(buttons_.size()) * pitch - unit / 2;

        const Rect icon = Rect::At({unit, unit}, {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)});
        const Rect text = Rect::At({appearance_.icon ? icon.right + unit : unit, unit}, measure(message_.text.c_str()));
        // The icon's height counts even when there is no icon, so a short text does not pull the
        // row up.
        const int rowTop = std::max(icon.bottom, text.bottom) + unit;
        const Size client{std::max(text.right, unit + rowWidth) + unit, rowTop + button.height + unit};

        if (appearance_.icon) {
            // The text stays empty because a static with SS_ICON would take it for a resource
            // name. Icons from LoadIconW are shared and must not be destroyed.
            SendMessageW(AddControl(L"STATIC", L"", SS_ICON, icon), STM_SETICON,
                         reinterpret_cast<WPARAM>(LoadIconW(nullptr, appearance_.icon)), 0);
        }
        AddControl(L"STATIC", message_.text.c_str(), SS_NOPREFIX, text);
        AddButtons(Rect::At({(client.width - rowWidth) / 2, rowTop}, button), pitch);
        SetWindowTextW(window_, message_.caption.empty() ? appearance_.caption : message_.caption.c_str());
        Place(client);
    }

    void AddButtons(Rect place, int pitch) {
        for (const DialogButton button : buttons_) {
            const HWND control = AddControl(L"BUTTON", CaptionOf(button), WS_TABSTOP, place, IdOf(button));
            if (button == message_.defaultButton) SendMessageW(window_, DM_SETDEFID, IdOf(button), 0);
            // The first button takes the focus and a default further on takes it over. If the
            // default is not among the buttons, the first one keeps it.
            if (button == message_.defaultButton || button == buttons_.front()) SetFocus(control);
            place = place.Moved({pitch, 0});
        }
    }

    HWND AddControl(const wchar_t* windowClass, const wchar_t* text, DWORD style, const Rect& place, INT_PTR id = -1) {
        const HWND control =
            CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.Width(),
                            place.Height(), window_, reinterpret_cast<HMENU>(id), ThisModule(), nullptr);
        // A new control draws in the system font, while its place was measured in font_.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        return control;
    }

    void Place(Size client) {
        RECT frame = Rect::Of(client).Native();
        // The layout gives the client area; caption and border are added here, before centring. An
        // 800 wide owner at 100 puts a 300 wide dialog at 100 + 250 = 350.
        AdjustWindowRectEx(&frame, GetWindowLongW(window_, GWL_STYLE), FALSE, GetWindowLongW(window_, GWL_EXSTYLE));
        const Size size = Rect::From(frame).Extent();
        RECT area{};
        GetWindowRect(owner_ ? owner_ : GetDesktopWindow(), &area);
        const Rect over = Rect::From(area);
        MoveWindow(window_, over.left + (over.Width() - size.width) / 2, over.top + (over.Height() - size.height) / 2,
                   size.width, size.height, FALSE);
    }

    HWND owner_;
    // Refers to the caller's message, which must outlive this object. It has to be declared before
    // appearance_, whose initializer reads it.
    const DialogMessage& message_;
    Appearance appearance_ = AppearanceOf(message_.type);
    std::vector<DialogButton> buttons_;
    HWND window_ = nullptr;
    UniqueGdi<HFONT> font_;
};

}  // namespace

DialogButton ShowMessageDialog(HWND owner, const DialogMessage& message) {
    return MessageDialog(owner, message).Run();
}

}  // namespace sorvex
