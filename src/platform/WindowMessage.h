#pragma once

#include <windows.h>

#include "platform/Geometry.h"

namespace sorvex {

struct WindowMessage {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;

    bool IsMouseMessage() const { return id >= WM_MOUSEMOVE && id <= WM_MOUSEWHEEL; }
    bool IsControlDown() const { return (wParam & MK_CONTROL) != 0; }
    bool IsShiftDown() const { return (wParam & MK_SHIFT) != 0; }
    // Negative left of and above the window, which a captured mouse can reach.
    Point MousePoint() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }
};

// Whether a handler took a message or leaves it to the next.
enum class Handling { Taken, PassedOn };

}  // namespace sorvex
