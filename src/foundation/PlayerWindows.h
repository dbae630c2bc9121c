#pragma once

#include <windows.h>

#include "platform/Geometry.h"
#include "platform/Scope.h"

namespace sorvex {

// The windows into which the player has had the effect draw. The editor has none.
class TWMPWindowFuncitons {
public:
    static void AddPlayerWindow(HWND window);
    // The newest that still exists, or else the oldest; null when there never was one.
    static HWND GetPlayerWindow();

    // Without a window the point comes back unchanged.
    static Point ClientToScreen(Point point);
    static Point ScreenToClient(Point point);
    // Where the pointer is, in the window's client coordinates.
    static Point CursorPosition();
};

// The player's window has the mouse capture for as long as this lives, unless somebody takes it away.
class PlayerMouseCapture : Pinned {
public:
    PlayerMouseCapture() { SetCapture(window_); }
    ~PlayerMouseCapture() {
        if (GetCapture() == window_) ReleaseCapture();
    }

private:
    HWND window_ = TWMPWindowFuncitons::GetPlayerWindow();
};

}  // namespace sorvex
