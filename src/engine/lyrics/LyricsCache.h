#pragma once

#include <deque>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Pattern.h"

namespace sorvex {

// Where lyrics files are looked for.
struct SearchScope {
    std::wstring path;
    bool subFolders = false;

    friend bool operator==(const SearchScope&, const SearchScope&) = default;
};

// Its texts belong to the cache.
struct TLyricsCacheEntry {
    int extension;  // the index among the lyrics extensions
    int folderIndex;
    std::wstring_view name;
    std::wstring_view key;        // the upper-cased base name
    std::wstring_view fuzzyName;  // the base name without its disregarded parts
};

// A list of lyrics files. There can be tens of thousands, so their names are packed into large blocks.
class LyricsCache {
public:
    explicit LyricsCache(std::wstring_view disregardPattern) : disregarded_(disregardPattern, Comparing::Loosely) {}
    LyricsCache(LyricsCache&&) = default;
    LyricsCache& operator=(LyricsCache&&) = default;

    // Each ends in a backslash.
    const Strings& Folders() const { return folders_; }
    const std::vector<TLyricsCacheEntry>& Entries() const { return entries_; }
    std::wstring PathOf(const TLyricsCacheEntry& entry) const;

    void AddFolder(std::wstring folder) { folders_.push_back(std::move(folder)); }
    void AddFile(int folderIndex, std::wstring_view name, int extension);
    // Adds the scope's lyrics files, until it is stopped.
    void Scan(const SearchScope& scope, const std::stop_token& stop);

private:
    std::wstring_view Store(std::wstring_view text);

    Pattern disregarded_;
    Strings folders_;
    std::vector<TLyricsCacheEntry> entries_;
    std::deque<std::wstring> chunks_;  // none ever grows beyond its capacity
};

}  // namespace sorvex
