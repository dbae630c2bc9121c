#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/lyrics/Correspondences.h"
#include "engine/lyrics/LyricsCache.h"
#include "engine/lyrics/LyricsSearchProperty.h"
#include "engine/shell/Folders.h"

namespace sorvex {

struct LyricsRequest {
    std::wstring title;
    std::wstring author;
    std::wstring sourceUrl;
    bool useCorrespondence = true;

    friend bool operator==(const LyricsRequest&, const LyricsRequest&) = default;
};

struct Urgency {
    bool force = false;  // does the work even if its result seems to be there
    bool wait = false;   // returns only when the work is done
};

// Finds lyrics files in the background, by walking the search folders or in a cache of their files.
// All calls come from one thread. The workers get copies of what they need, and hand their results over whole.
class TLyricsSearch : Pinned {
public:
    // The first starts to build the cache, if one is used. The second leaves that to its caller.
    static std::unique_ptr<TLyricsSearch> Create(std::wstring dataFolder = UserDataFolder());
    static std::unique_ptr<TLyricsSearch> CreatePlain(std::wstring dataFolder = UserDataFolder());
    explicit TLyricsSearch(std::wstring dataFolder);

    // Unless forced, the same request as the last leaves its result standing.
    void StartLyricsSearch(const LyricsRequest& request, Urgency urgency = {});
    // The candidates, best first; nothing while the search runs.
    std::optional<Strings> GetResult() const;

    void SetLyricsCorrespondence(std::wstring_view title, std::wstring_view author, std::wstring_view path) {
        correspondences_.Set(title, author, path);
    }

    bool GetUseFileCache() const { return settings_.GetUseFileCache(); }
    // Unless forced, a cache file of the same scope is trusted. An empty path clears the cache.
    // A caller who waits gets an Error if the build failed or could not be saved.
    void BuildCache(const SearchScope& scope, Urgency urgency);
    void RemakeLyricsCache(Urgency urgency) { BuildCache(SettingsScope(), urgency); }
    void ClearCache() { BuildCache({}, {}); }

private:
    SearchScope SettingsScope() const { return {settings_.GetSearchPath(), settings_.GetSearchSubFolder()}; }
    std::wstring DisregardPattern() const;
    void FollowSettings();
    void StartSearchThread();
    void StartCacheThread(bool force);

    // These are for the workers as well.
    void SetResult(std::optional<Strings> result);
    void SetCache(std::shared_ptr<const LyricsCache> cache, bool building = false);
    std::shared_ptr<const LyricsCache> AwaitCache(const std::stop_token& stop);

    const std::wstring dataFolder_;
    TLyricsSearchProperty settings_;
    Correspondences correspondences_{dataFolder_};
    std::optional<LyricsRequest> request_;
    SearchScope cacheScope_;  // what the cache was asked for with; its path is empty while there is none
    std::wstring cachePattern_;
    std::wstring cacheError_;  // the cache thread's, until that is joined

    mutable std::mutex mutex_;  // guards the next three
    std::optional<Strings> result_;
    std::shared_ptr<const LyricsCache> cache_;
    bool building_ = false;
    std::condition_variable_any built_;

    // Last, so that they are stopped first.
    std::jthread cacheThread_;
    std::jthread searchThread_;
};

// The search that all meters of this library share: made for its first user, freed with its last.
std::shared_ptr<TLyricsSearch> AcquireLyricsSearch();

}  // namespace sorvex
