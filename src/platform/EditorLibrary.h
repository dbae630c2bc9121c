#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/Handles.h"
#include "platform/Module.h"

namespace sorvex {

struct EditorOptions {
    bool extraSettings = false;
    bool taskbarButton = false;
};

// Loads the editor's library, runs it with this module as its host until the user closes it, and unloads it.
// Tells whether it was closed with OK, or nothing when the library or its export is missing.
inline std::optional<bool> TryExecuteEditor(const std::wstring& path, HWND owner, EditorOptions options) {
    using Execute = BOOLEAN WINAPI(HWND owner, HMODULE host, BOOLEAN extraSettings, BOOLEAN taskbarButton);
    const UniqueLibrary library(LoadLibraryW(path.c_str()));
    Execute* execute = library ? FindExport<Execute>(library.get(), "Execute") : nullptr;
    if (!execute) return std::nullopt;
    return execute(owner, ThisModule(), options.extraSettings, options.taskbarButton) != 0;
}

// As above, but throws an Error when the library or its export is missing.
inline bool ExecuteEditor(const std::wstring& path, HWND owner, EditorOptions options) {
    const std::optional<bool> accepted = TryExecuteEditor(path, owner, options);
    if (!accepted) ThrowSystemError(path);
    return *accepted;
}

}  // namespace sorvex
