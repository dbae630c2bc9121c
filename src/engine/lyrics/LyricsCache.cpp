/*
 * Collects lyrics files from the searched folders, with an upper-cased key and a fuzzy name for
 * each. Scan walks the folders and hands matching files to AddFile, which copies the texts through
 * Store. The entries hold views into those blocks, so they must not outlive the cache.
 */
#include "engine/lyrics/LyricsCache.h"

#include <algorithm>

#include "engine/lyrics/LyricsNames.h"
#include "platform/Error.h"
#include "platform/FolderWalk.h"

namespace sorvex {
namespace {

constexpr std::size_t kChunkLength = (1 << 20) / sizeof(wchar_t);

}  // namespace

std::wstring LyricsCache::PathOf(const TLyricsCacheEntry& entry) const {
    return folders_[entry.folderIndex] + std::wstring(entry.name);
}

void LyricsCache::AddFile(int folderIndex, std::wstring_view name, int extension) {
    const std::wstring_view base = BaseNameOf(name);
    entries_.push_back(
        {extension, folderIndex, Store(name), Store(ToUpper(base)), Store(disregarded_.ReplaceAll(base, L""))});
}

void LyricsCache::Scan(const SearchScope& scope, const std::stop_token& stop) {
    const auto visit = [&](const std::wstring& folder, std::span<const FolderEntry> files) {
        const int index = static_cast<int>(folders_.size());
        for (const FolderEntry& file : files) {
            if (stop.stop_requested()) break;
            const std::optional<int> extension = LyricsExtensionIndex(file.name);
            if (!extension || !file.IsNormalFile()) continue;
            // A folder is listed at its first lyrics file. Until then the index equals the list's
            // size, so folders without lyrics take no place.
            if (index == std::ssize(folders_)) AddFolder(folder);
            AddFile(index, file.name, *extension);
        }
        return stop.stop_requested() ? Walking::Stop : Walking::Continue;
    };
    for (const std::wstring& folder : SplitSearchPath(scope.path)) {
        if (WalkFolders(folder, scope.subFolders, visit) == Walking::Stop) return;
    }
}

std::wstring_view LyricsCache::Store(std::wstring_view text) {
    // A new block starts before the current one would exceed its reserve, because a reallocation
    // would leave earlier views dangling. A text longer than a block gets one of its own size.
    if (chunks_.empty() || chunks_.back().size() + text.size() > kChunkLength) {
        if (!Attempt([&] { chunks_.emplace_back().reserve(std::max(kChunkLength, text.size())); })) {
            throw Error(L"out of memory, LyricsObject cannot initialized.");
        }
    }
    const std::size_t at = chunks_.back().size();
    return std::wstring_view(chunks_.back().append(text)).substr(at);
}

}  // namespace sorvex
