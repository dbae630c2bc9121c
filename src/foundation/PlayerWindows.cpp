#include "foundation/PlayerWindows.h"

#include <vector>

namespace sorvex {
namespace {

constinit std::vector<HWND> windows;

Point Convert(Point point, decltype(::ClientToScreen) convert) {
    POINT native = point.Native();
    const HWND window = TWMPWindowFuncitons::GetPlayerWindow();
    return window && convert(window, &native) ? Point::From(native) : point;
}

}  // namespace

void TWMPWindowFuncitons::AddPlayerWindow(HWND window) {
    windows.push_back(window);
}

HWND TWMPWindowFuncitons::GetPlayerWindow() {
    while (windows.size() > 1 && !IsWindow(windows.back())) windows.pop_back();
    return windows.empty() ? nullptr : windows.back();
}

Point TWMPWindowFuncitons::ClientToScreen(Point point) {
    return Convert(point, ::ClientToScreen);
}

Point TWMPWindowFuncitons::ScreenToClient(Point point) {
    return Convert(point, ::ScreenToClient);
}

Point TWMPWindowFuncitons::CursorPosition() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return ScreenToClient(Point::From(cursor));
}

}  // namespace sorvex
