/*
 * Finds lyrics for the current media and loads them into one TLyricsControl. Start tries the
 * sample or the embedded text at once, or else begins a search whose result Poll picks up in a
 * later frame. Choose and Reload go through the same Poll, with the result that the search still
 * holds.
 */
#include "meters/other/lyrics/LyricsSource.h"

#include "foundation/MediaInformation.h"
#include "foundation/Playback.h"

namespace sorvex {

bool LyricsSource::Start(bool force) {
    const LyricsRequest request{TMediaInformation::GetTitle(), TMediaInformation::GetAuthor(),
                                TMediaInformation::GetSourceURL()};
    if (request.title.empty() && request.sourceUrl.empty()) return false;
    choice_ = 0;
    // Stops Poll from replacing lyrics loaded below with the result of an earlier search.
    awaiting_ = false;
    if (request.title == kDemoTitle && request.sourceUrl == kDemoSourceUrl) {
        state_ = LoadText(TSTR::Etc(EtcText::SampleLyrics)) ? LyricsState::Loaded : LyricsState::None;
    } else if (settings_.GetSearchPriority() == LyricsPriority::Embedded && LoadEmbeddedLyrics()) {
        state_ = LyricsState::Loaded;
    } else {
        state_ = LyricsState::Searching;
        search_->StartLyricsSearch(request, {.force = force});
        awaiting_ = true;
    }
    return true;
}

bool LyricsSource::Poll() {
    if (!awaiting_) return false;
    const std::optional<Strings> candidates = search_->GetResult();
    // Returns true just once when the state turns to Searching, not in each frame of the wait.
    if (!candidates) return std::exchange(state_, LyricsState::Searching) != LyricsState::Searching;
    awaiting_ = false;
    state_ = TakeResult(*candidates);
    return true;
}

void LyricsSource::Choose(std::optional<std::size_t> candidate) {
    choice_ = candidate;
    Reload();
}

bool LyricsSource::LoadText(std::wstring_view text) {
    return !text.empty() && Attempt([&] { lyrics_.SetText(text, settings_.GetTagCorrectionType()); });
}

bool LyricsSource::LoadEmbeddedLyrics() {
    return LoadText(Playback::ItemInfo(L"WM/Lyrics"));
}

LyricsState LyricsSource::TakeResult(const Strings& candidates) {
    if (candidates.empty()) {
        switch (settings_.GetSearchPriority()) {
            // With the priority Embedded, Start has already tried the embedded text before it
            // searched, so that case does not try again.
            case LyricsPriority::ExternalFile:
                return LoadEmbeddedLyrics() ? LyricsState::Loaded : LyricsState::NotFound;
            case LyricsPriority::Embedded: return LyricsState::NotFound;
            default: return LyricsState::None;
        }
    }
    // Tested after the empty list, so a search without candidates reports its own state even if
    // the user chose none.
    if (!choice_) return LyricsState::None;
    // Another meter may have had the list refilled since the choice was made.
    if (*choice_ >= candidates.size()) choice_ = 0;
    return lyrics_.LoadFromFile(candidates[*choice_], settings_.GetCharacterCode(), settings_.GetTagCorrectionType())
               ? LyricsState::Loaded
               : LyricsState::NotExist;
}

}  // namespace sorvex
