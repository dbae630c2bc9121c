#pragma once

#include <windows.h>

#include <vector>

#include "platform/Scope.h"

namespace sorvex {

// Keeps the user from all windows of this thread but the dialog that is shown inside the scope.
class [[nodiscard]] TaskModalScope : Pinned {
public:
    TaskModalScope();
    ~TaskModalScope();

private:
    HWND active_ = GetActiveWindow();
    std::vector<HWND> disabled_;
};

}  // namespace sorvex
