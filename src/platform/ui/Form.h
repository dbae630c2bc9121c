#pragma once

#include <optional>

#include "platform/ui/Images.h"
#include "platform/ui/Panels.h"

namespace sorvex::ui {

enum class ModalResult { Ok, Cancel };

// A resizable top-level window that works as a dialog does: Tab, mnemonics, Enter and Escape.
class Form : public Panel {
public:
    // Runs until EndModal, with the owner disabled. A WM_QUIT ends it as Cancel, and is posted again for the host.
    ModalResult ShowModal();
    void EndModal(ModalResult result);

    // The icon resource of that module; none if it is missing.
    void SetIcon(HMODULE module, const wchar_t* name);
    void ShowInTaskbar();

protected:
    // An owner that is no window counts as none.
    Form(const wchar_t* className, HWND owner);

    // Centres the form on its owner, and keeps it within the work area.
    void Place(Size client);
    void SetMinimumSize(Size size) { minimumSize_ = size; }

    Handling HandleMessage(WindowMessage& message) override;
    // Enter was pressed, and no control had a use for it.
    virtual void Accept() { EndModal(ModalResult::Ok); }
    // Sees every key before the focused control does.
    virtual Handling HandleShortcut(UINT /*key*/) { return Handling::PassedOn; }
    // Between two messages, when no handler is running.
    virtual void Idle() {}

private:
    void Dispatch(MSG& message);
    void RestoreFocus();

    HWND owner_;
    HWND lastFocus_ = nullptr;
    Size minimumSize_;
    std::optional<ModalResult> result_;
    std::array<UniqueIcon, 2> icons_;
};

// A window of that size, cut to the work area, centred on `around` and pushed into the work area.
Rect PlaceWindow(Size size, const Rect& around, Size workArea);

// Holds the mouse until the left button is released, and gives the screen point if `accepts` agrees to it.
// `accepts` is also asked while the pointer rests, so that it can scroll. Escape cancels.
std::optional<Point> TrackDrag(Window& source, const std::function<bool(Point screen)>& accepts);

}  // namespace sorvex::ui
