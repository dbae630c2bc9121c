#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace player {

// While one of these lives, HKEY_CURRENT_USER is an empty key of this process's own, so that the user's real
// settings are neither read nor touched.
class ScratchSettings {
public:
    ScratchSettings();
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;
    ~ScratchSettings();

    // Where it really lies, below the real HKEY_CURRENT_USER.
    const std::wstring& Path() const { return path_; }
    static std::wstring PathOfThisProcess();

private:
    std::wstring path_;
};

// Writes a value of one of the effect's keys, such as L"Meter\\Peak\\0". A running effect does not notice.
void StoreSetting(const std::wstring& key, const wchar_t* name, int value);
void StoreSetting(const std::wstring& key, const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ);
// Makes running effects reload a settings object, as a save in the editor does.
void AnnounceSave(const std::wstring& className, const std::wstring& subKey);

// Merges a .reg file in UTF-8 or UTF-16. What it holds for HKEY_CURRENT_USER goes into `scratch`, if that is given.
void ImportSettings(const std::filesystem::path& file, const ScratchSettings* scratch);

}  // namespace player
