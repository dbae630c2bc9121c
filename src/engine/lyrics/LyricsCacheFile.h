#pragma once

// "file.cache" in a data folder. Integers have 32 bits, the low byte first, and nothing is padded:
//   the size of the search path with its 0, and that text; the sub-folder flag in a byte;
//   the size of the folder list, and that text, with CR LF after each folder;
//   for each file the record's size, the extension's index in a byte, the folder's index, and the name with a 0.

#include <windows.h>

#include <optional>

#include "engine/lyrics/LyricsCache.h"

namespace sorvex {

struct LyricsCacheInfo {
    SearchScope scope;
    SYSTEMTIME written;  // local time
};

// Nothing when the file is missing or its head is damaged.
std::optional<LyricsCacheInfo> GetLyricsCacheInfo(const std::wstring& dataFolder);

// Nothing when the file is missing, damaged or of another scope, or when stopped. A cut-off last record is dropped.
std::optional<LyricsCache> LoadLyricsCache(const std::wstring& dataFolder, const SearchScope& scope,
                                           std::wstring_view disregardPattern, const std::stop_token& stop);

// Throws an Error on failure.
void SaveLyricsCache(const std::wstring& dataFolder, const SearchScope& scope, const LyricsCache& cache);

}  // namespace sorvex
