#include "engine/lyrics/LyricsFinder.h"

#include <algorithm>

#include "platform/FolderWalk.h"

namespace sorvex {
namespace {

constexpr std::size_t kCandidateLimit = 10;

// The extension's index is added to every score.
constexpr int kMediaNameScore = 9900;
constexpr int kTitleScore = 9800;
constexpr int kSameCaseBonus = 90;
constexpr int kBestExtension = kLyricsExtensions.size() - 1;

}  // namespace

LyricsFinder::LyricsFinder(std::wstring title, std::wstring_view sourceUrl, std::wstring_view disregardPattern,
                           std::stop_token stop)
    : title_(std::move(title)),
      disregarded_(disregardPattern, Comparing::Loosely),
      matcher_(title_, disregarded_),
      stop_(std::move(stop)) {
    const std::wstring path = ReplaceAll(sourceUrl, L"/", L"\\");
    if (sourceUrl.find(L"://") == sourceUrl.npos) mediaFolder_ = FolderOf(path);
    mediaBaseName_ = BaseNameOf(path);
}

void LyricsFinder::LookUp(const LyricsCache& cache) {
    const std::wstring mediaKey = ToUpper(mediaBaseName_);
    const std::wstring titleKey = ToUpper(title_);
    const auto scoreOf = [&](const TLyricsCacheEntry& entry) -> std::optional<int> {
        if (entry.key.empty()) return std::nullopt;
        if (entry.key == mediaKey) return kMediaNameScore;
        if (entry.key == titleKey) return kTitleScore + (BaseNameOf(entry.name) == title_ ? kSameCaseBonus : 0);
        return matcher_.Score(entry.fuzzyName);
    };
    for (const TLyricsCacheEntry& entry : cache.Entries()) {
        if (stop_.stop_requested()) return;
        const std::optional<int> score = scoreOf(entry);
        if (!score) continue;
        candidates_.push_back({cache.PathOf(entry), *score + entry.extension});
        if (candidates_.back().score == kMediaNameScore + kBestExtension) return;
    }
}

void LyricsFinder::Walk(const SearchScope& scope) {
    const auto visit = [this](const std::wstring& folder, std::span<const FolderEntry> files) {
        if (stop_.stop_requested()) return Walking::Stop;
        const auto isLyrics = [](const FolderEntry& file) { return LyricsExtensionIndex(file.name).has_value(); };
        if (std::ranges::none_of(files, isLyrics)) return Walking::Continue;
        if (LookForMediaName(folder)) return Walking::Stop;
        LookForTitle(folder);
        return Walking::Continue;
    };
    Strings folders = SplitSearchPath(scope.path);
    folders.insert(folders.begin(), mediaFolder_);
    for (const std::wstring& folder : folders) {
        if (WalkFolders(folder, scope.subFolders, visit) == Walking::Stop) return;
    }
}

// Folders that overlap yield a file more than once.
Strings LyricsFinder::BestCandidates() const {
    std::vector<Candidate> sorted = candidates_;
    std::ranges::stable_sort(sorted, std::greater(), &Candidate::score);
    Strings best;
    for (const Candidate& candidate : sorted) {
        const auto isSame = [&](const std::wstring& path) { return EqualsIgnoreCase(path, candidate.path); };
        if (std::ranges::none_of(best, isSame)) best.push_back(candidate.path);
        if (best.size() == kCandidateLimit) break;
    }
    return best;
}

bool LyricsFinder::LookForMediaName(const std::wstring& folder) {
    if (mediaBaseName_.empty()) return false;
    for (int extension = kBestExtension; extension >= 0; --extension) {
        std::wstring path = Format(L"{}{}{}", folder, mediaBaseName_, kLyricsExtensions[extension]);
        if (!FileExists(path)) continue;
        candidates_.push_back({std::move(path), kMediaNameScore + extension});
        return true;
    }
    return false;
}

void LyricsFinder::LookForTitle(const std::wstring& folder) {
    for (const FolderEntry& file : ListFolder(folder, MakeFileMask(title_, disregarded_))) {
        if (stop_.stop_requested()) return;
        const std::optional<int> extension = LyricsExtensionIndex(file.name);
        if (!extension || !file.IsNormalFile()) continue;
        if (const std::optional<int> score = matcher_.Score(disregarded_.ReplaceAll(BaseNameOf(file.name), L""))) {
            candidates_.push_back({folder + file.name, *score + *extension});
        }
    }
}

}  // namespace sorvex
