#include "platform/Module.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "platform/Files.h"
#include "platform/Handles.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace sorvex {
namespace {

DWORD mainThreadId = 0;

template <class T>
std::span<const T> QueryVersionValue(const std::vector<std::uint8_t>& block, const wchar_t* path) {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path, &value, &length)) return {};
    return {static_cast<const T*>(value), length};
}

}  // namespace

HMODULE ThisModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ModulePath(HMODULE module) {
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
    }
}

std::wstring ModuleFolder() {
    return std::wstring(FolderOf(ModulePath()));
}

void RecordMainThread() {
    mainThreadId = GetCurrentThreadId();
}

DWORD MainThreadId() {
    return mainThreadId;
}

std::span<const std::uint8_t> LoadResourceBytes(const wchar_t* name, const wchar_t* type) {
    const HRSRC resource = FindResourceW(ThisModule(), name, type);
    const void* bytes = resource ? LockResource(LoadResource(ThisModule(), resource)) : nullptr;
    if (!bytes) throw Error(Format(L"Resource {} not found", name));
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(ThisModule(), resource)};
}

std::wstring_view LoadResourceString(UINT id) {
    // With a buffer size of 0 the call yields a pointer into the resource itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(ThisModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
    if (length == 0) throw Error(Format(L"String {} not found", id));
    return {text, static_cast<std::size_t>(length)};
}

std::optional<ModuleVersion> ReadModuleVersion(HMODULE module) {
    const std::wstring path = ModulePath(module);
    std::vector<std::uint8_t> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (block.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data())) {
        return std::nullopt;
    }

    ModuleVersion version;
    if (const auto root = QueryVersionValue<VS_FIXEDFILEINFO>(block, L"\\"); !root.empty()) {
        const VS_FIXEDFILEINFO& file = root.front();
        version = {HIWORD(file.dwFileVersionMS), LOWORD(file.dwFileVersionMS), HIWORD(file.dwFileVersionLS),
                   LOWORD(file.dwFileVersionLS)};
    }
    const auto name = QueryVersionValue<wchar_t>(block, L"\\StringFileInfo\\041103A4\\ProductName");
    version.productName.assign(name.begin(), std::ranges::find(name, L'\0'));
    return version;
}

Strings CommandLineArguments() {
    int count = 0;
    const Unique<wchar_t**, LocalFree> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    return count > 1 ? Strings(arguments.get() + 1, arguments.get() + count) : Strings();
}

bool HasCommandLineSwitch(std::wstring_view name) {
    return std::ranges::any_of(CommandLineArguments(),
                               [&](const std::wstring& argument) { return EqualsIgnoreCase(argument, name); });
}

}  // namespace sorvex
