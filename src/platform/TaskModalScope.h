#pragma once

#include <windows.h>

#include <vector>

#include "platform/Scope.h"

namespace sorvex {

// Keeps the user from all windows of this thread but the dialog that is shown inside the scope.
class [[nodiscard]] TaskModalScope : Pinned {
public:
    // The dialog's owner is left to the dialog, which enables it in time for it to be activated again.
    explicit TaskModalScope(HWND owner);
    ~TaskModalScope();

private:
    std::vector<HWND> disabled_;
};

}  // namespace sorvex
