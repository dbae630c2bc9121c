#pragma once

#include <windows.h>

#include <string>

#include "platform/EnumSet.h"

namespace sorvex {

enum class DialogType { Warning, Error, Information, Confirmation, Custom };

// In the order in which they stand in the dialog.
enum class DialogButton { Yes, No, YesToAll, NoToAll, All, Ok, Cancel, Retry, Ignore, Abort, Help };
using DialogButtons = EnumSet<DialogButton>;

struct DialogMessage {
    std::wstring text;
    std::wstring caption;  // when empty, the type's own
    DialogType type = DialogType::Information;
    DialogButtons buttons{DialogButton::Ok};
    DialogButton defaultButton = DialogButton::Ok;
};

// Shows the message, centred over the owner or else the desktop, and returns the button that was pressed.
// Escape stands for the first there is of Cancel, Abort, Ignore and No.
DialogButton ShowMessageDialog(HWND owner, const DialogMessage& message);

}  // namespace sorvex
