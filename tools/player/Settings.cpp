/*
 * Writes the effect's settings to the registry and can divert this process's HKEY_CURRENT_USER to
 * a key of its own. StoreSetting goes through that diversion when it is in force. ImportSettings
 * leaves the work to reg.exe, a separate process which the diversion does not reach, so it
 * rewrites the paths in the file instead.
 */
#include "Settings.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace player {
namespace {

std::wstring ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("the settings file cannot be opened");
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // One wide character per byte is always enough room, as UTF-8 never decodes to more UTF-16
    // units than it has bytes. The text is cut to its true length below.
    std::wstring text(bytes.size(), L'\0');
    if (bytes.starts_with("\xFF\xFE")) {
        std::memcpy(text.data(), bytes.data(), bytes.size());
        text.resize(bytes.size() / 2);
    } else {
        const int size = static_cast<int>(bytes.size());
        text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), size));
    }
    // The result always begins with a byte order mark, by which reg.exe recognises the copy as
    // UTF-16.
    return text.starts_with(L'\uFEFF') ? text : L'\uFEFF' + text;
}

// Takes its own copy of the command because CreateProcessW may write into the buffer. A program
// that cannot be started counts as a failure, like an exit code other than 0.
bool Succeeds(std::wstring command) {
    STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
    PROCESS_INFORMATION process;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &process))
        return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status == 0;
}

void Store(const std::wstring& key, const wchar_t* name, DWORD type, const void* data, std::size_t size) {
    // An empty key means the settings key itself, without a trailing backslash.
    const std::wstring path = L"Software\\Velmora\\Sorvex\\Settings" + (key.empty() ? key : L'\\' + key);
    if (RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, type, data, static_cast<DWORD>(size)) != ERROR_SUCCESS) {
        throw std::runtime_error("a setting could not be stored");
    }
}

}  // namespace

void StoreSetting(const std::wstring& key, const wchar_t* name, int value) {
    Store(key, name, REG_DWORD, &value, sizeof value);
}

void StoreSetting(const std::wstring& key, const wchar_t* name, const std::wstring& text, DWORD type) {
    // The size is in bytes and includes the terminating null, so "ab" is stored as 6 bytes.
    Store(key, name, type, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void AnnounceSave(const std::wstring& className, const std::wstring& subKey) {
    // When no event of that name exists, nobody is waiting for it and nothing needs doing.
    if (const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, (className + subKey).c_str())) {
        SetEvent(event);
        CloseHandle(event);
    }
}

std::wstring ScratchSettings::PathOfThisProcess() {
    return L"Software\\SorvexScratch" + std::to_wstring(GetCurrentProcessId());
}

ScratchSettings::ScratchSettings() : path_(PathOfThisProcess()) {
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());  // a process that crashed may have had the same id
    HKEY key = nullptr;
    const bool redirected = RegCreateKeyW(HKEY_CURRENT_USER, path_.c_str(), &key) == ERROR_SUCCESS &&
                            RegOverridePredefKey(HKEY_CURRENT_USER, key) == ERROR_SUCCESS;
    // The override keeps its own handle to the key, so this one can be closed.
    RegCloseKey(key);
    if (!redirected) throw std::runtime_error("the registry could not be redirected");
}

ScratchSettings::~ScratchSettings() {
    // Must come first, as path_ is relative to the real HKEY_CURRENT_USER.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

void ImportSettings(const std::filesystem::path& file, const ScratchSettings* scratch) {
    constexpr std::wstring_view kRoot = L"HKEY_CURRENT_USER\\";
    std::wstring text = ReadText(file);
    for (std::size_t at = 0; scratch && (at = text.find(kRoot, at)) != text.npos;) {
        // With process id 42, HKEY_CURRENT_USER\Software becomes
        // HKEY_CURRENT_USER\Software\SorvexScratch42\Software. Moving past the root first keeps
        // the search from finding the same place again.
        text.insert(at += kRoot.size(), scratch->Path() + L'\\');
    }

    const auto copy =
        std::filesystem::temp_directory_path() / (L"sorvex" + std::to_wstring(GetCurrentProcessId()) + L".reg");
    // The stream is a temporary, so the file is closed before reg.exe opens it.
    std::ofstream(copy, std::ios::binary).write(reinterpret_cast<const char*>(text.data()), std::ssize(text) * 2);
    const bool imported = Succeeds(L"reg.exe import \"" + copy.wstring() + L'"');
    std::filesystem::remove(copy);
    if (!imported) throw std::runtime_error("the settings file is not a valid .reg file");
}

}  // namespace player
