#pragma once

#include <string>

#include "foundation/settings/CustomProperty.h"

namespace sorvex {

class IPropLyricsSearchProps : public virtual Aspect {
public:
    // Folders parted by ";" or blanks; one that holds either is double-quoted.
    const std::wstring& GetSearchPath() const { return *searchPath_; }
    void SetSearchPath(const std::wstring& path) { searchPath_.Set(path); }
    bool GetSearchSubFolder() const { return *searchSubFolder_; }
    void SetSearchSubFolder(bool search) { searchSubFolder_.Set(search); }
    // What does not count when names are compared: single characters, and a pattern.
    const std::wstring& GetDisregardedChars1() const { return *disregardedChars1_; }
    void SetDisregardedChars1(const std::wstring& characters) { disregardedChars1_.Set(characters); }
    const std::wstring& GetDisregardedChars2() const { return *disregardedChars2_; }
    void SetDisregardedChars2(const std::wstring& pattern) { disregardedChars2_.Set(pattern); }
    bool GetUseFileCache() const { return *useFileCache_; }
    void SetUseFileCache(bool use) { useFileCache_.Set(use); }
    // At start-up the folders are walked even when the cache file fits the settings.
    bool GetEveryTimeRemakeCache() const { return *everyTimeRemakeCache_; }
    void SetEveryTimeRemakeCache(bool remake) { everyTimeRemakeCache_.Set(remake); }

private:
    Setting<std::wstring> searchPath_{*this, L"SearchPath", {}};
    Setting<bool> searchSubFolder_{*this, L"SearchSubFolder", true};
    Setting<std::wstring> disregardedChars1_{*this, L"DisregardedChars1", {}};
    Setting<std::wstring> disregardedChars2_{*this, L"DisregardedChars2", {}};
    Setting<bool> useFileCache_{*this, L"UseFileCache", true};
    Setting<bool> everyTimeRemakeCache_{*this, L"EveryTimeRemakeCache", false};
};

// Where and how lyrics files are looked for. A new object has loaded its values already.
class TLyricsSearchProperty final : public TCustomProperty, public IPropLyricsSearchProps {
public:
    TLyricsSearchProperty() : TCustomProperty(L"TLyricsSearchProperty", kSettingsKey) { LoadFromKey(L"Lyrics"); }
};

}  // namespace sorvex
