#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace sorvex {

// The library (or program) that this code is linked into.
HMODULE ThisModule();
std::wstring ModulePath(HMODULE module = ThisModule());
// Ends in a backslash.
std::wstring ModuleFolder();

// The thread that loaded this library, as recorded by DllMain.
void RecordMainThread();
DWORD MainThreadId();

// Resources of this library. A missing one is an Error.
std::span<const std::uint8_t> LoadResourceBytes(const wchar_t* name, const wchar_t* type = RT_RCDATA);
std::wstring_view LoadResourceString(UINT id);

struct ModuleVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
    std::wstring productName;
};
// Nothing when the module has no version block.
std::optional<ModuleVersion> ReadModuleVersion(HMODULE module);

// The host process's arguments, without the program's name.
Strings CommandLineArguments();
bool HasCommandLineSwitch(std::wstring_view name);

}  // namespace sorvex
