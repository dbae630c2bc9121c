#include "engine/lyrics/LyricsSearch.h"

#include "engine/lyrics/LyricsCacheFile.h"
#include "engine/lyrics/LyricsFinder.h"

namespace sorvex {

std::unique_ptr<TLyricsSearch> TLyricsSearch::Create(std::wstring dataFolder) {
    std::unique_ptr<TLyricsSearch> search = CreatePlain(std::move(dataFolder));
    if (search->GetUseFileCache()) search->RemakeLyricsCache({.force = search->settings_.GetEveryTimeRemakeCache()});
    return search;
}

std::unique_ptr<TLyricsSearch> TLyricsSearch::CreatePlain(std::wstring dataFolder) {
    return std::make_unique<TLyricsSearch>(std::move(dataFolder));
}

TLyricsSearch::TLyricsSearch(std::wstring dataFolder) : dataFolder_(std::move(dataFolder)) {
    // Saves are noticed only from the first poll on.
    settings_.PollExternalChange();
}

void TLyricsSearch::StartLyricsSearch(const LyricsRequest& request, Urgency urgency) {
    FollowSettings();
    if (urgency.force || request != request_) {
        request_ = request;
        searchThread_ = {};
        const auto fixed =
            request.useCorrespondence ? correspondences_.Find(request.title, request.author) : std::nullopt;
        fixed ? SetResult(Strings{*fixed}) : StartSearchThread();
    }
    if (urgency.wait && searchThread_.joinable()) searchThread_.join();
}

std::optional<Strings> TLyricsSearch::GetResult() const {
    const std::scoped_lock lock(mutex_);
    return result_;
}

void TLyricsSearch::BuildCache(const SearchScope& scope, Urgency urgency) {
    searchThread_ = {};
    cacheThread_ = {};
    cacheScope_ = scope;
    cachePattern_ = DisregardPattern();
    cacheError_.clear();
    scope.path.empty() ? SetCache(nullptr) : StartCacheThread(urgency.force);
    // Somebody still waits for the search that was stopped.
    if (request_ && !GetResult()) StartSearchThread();

    if (!urgency.wait || !cacheThread_.joinable()) return;
    cacheThread_.join();
    if (!cacheError_.empty()) throw Error(cacheError_);
}

std::wstring TLyricsSearch::DisregardPattern() const {
    return MakeDisregardPattern(settings_.GetDisregardedChars1(), settings_.GetDisregardedChars2());
}

void TLyricsSearch::FollowSettings() {
    if (!settings_.PollExternalChange()) return;
    if (!GetUseFileCache()) {
        if (!cacheScope_.path.empty()) ClearCache();
    } else if (SettingsScope() != cacheScope_ || DisregardPattern() != cachePattern_) {
        RemakeLyricsCache({.force = SettingsScope() != cacheScope_});
    }
}

void TLyricsSearch::StartSearchThread() {
    SetResult(std::nullopt);
    searchThread_ = std::jthread([this, request = *request_, scope = SettingsScope(), pattern = DisregardPattern(),
                                  useCache = GetUseFileCache()](const std::stop_token& stop) {
        Strings candidates;
        Attempt([&] {
            LyricsFinder finder(request.title, request.sourceUrl, pattern, stop);
            if (!useCache) {
                finder.Walk(scope);
            } else if (!finder.LookBesideMedia()) {
                if (const auto cache = AwaitCache(stop)) finder.LookUp(*cache);
            }
            candidates = finder.BestCandidates();
        });
        if (!stop.stop_requested()) SetResult(std::move(candidates));
    });
}

void TLyricsSearch::StartCacheThread(bool force) {
    const auto build = [this, force, scope = cacheScope_, pattern = cachePattern_](const std::stop_token& stop) {
        if (auto loaded = force ? std::nullopt : LoadLyricsCache(dataFolder_, scope, pattern, stop)) {
            return SetCache(std::make_shared<LyricsCache>(std::move(*loaded)));
        }
        const auto cache = std::make_shared<LyricsCache>(pattern);
        cache->Scan(scope, stop);
        if (stop.stop_requested()) return;
        SetCache(cache);
        SaveLyricsCache(dataFolder_, scope, *cache);
    };
    SetCache(nullptr, true);
    // However the build ends, or fails to begin, no search may go on waiting for it.
    const auto release = [this] {
        const std::scoped_lock lock(mutex_);
        building_ = false;
        built_.notify_all();
    };
    const auto run = [this, build, release](const std::stop_token& stop) {
        Attempt([&] { build(stop); }, [this](const std::wstring& message) { cacheError_ = message; });
        release();
    };
    if (!Attempt([&] { cacheThread_ = std::jthread(run); })) release();
}

void TLyricsSearch::SetResult(std::optional<Strings> result) {
    const std::scoped_lock lock(mutex_);
    result_ = std::move(result);
}

void TLyricsSearch::SetCache(std::shared_ptr<const LyricsCache> cache, bool building) {
    const std::scoped_lock lock(mutex_);
    cache_ = std::move(cache);
    building_ = building;
    built_.notify_all();
}

std::shared_ptr<const LyricsCache> TLyricsSearch::AwaitCache(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    built_.wait(lock, stop, [this] { return !building_; });
    return cache_;
}

std::shared_ptr<TLyricsSearch> AcquireLyricsSearch() {
    static constinit std::weak_ptr<TLyricsSearch> shared;
    std::shared_ptr<TLyricsSearch> search = shared.lock();
    if (!search) shared = search = TLyricsSearch::Create();
    return search;
}

}  // namespace sorvex
