#include "platform/TaskModalScope.h"

#include "platform/Error.h"

namespace sorvex {
namespace {

BOOL CALLBACK CollectUsable(HWND window, LPARAM list) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    return Attempt([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
}

}  // namespace

TaskModalScope::TaskModalScope(HWND owner) {
    EnumThreadWindows(GetCurrentThreadId(), CollectUsable, reinterpret_cast<LPARAM>(&disabled_));
    std::erase(disabled_, GetAncestor(owner, GA_ROOT));
    for (const HWND window : disabled_) EnableWindow(window, FALSE);
}

TaskModalScope::~TaskModalScope() {
    for (const HWND window : disabled_) EnableWindow(window, TRUE);
}

}  // namespace sorvex
