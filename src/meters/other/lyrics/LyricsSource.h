#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/lyrics/LyricsControl.h"
#include "engine/lyrics/LyricsSearch.h"
#include "meters/other/lyrics/LyricsMeterProperty.h"

namespace sorvex {

enum class LyricsState { None, Searching, NotFound, NotExist, Loaded };

// Gets the lyrics of what is playing: the editor's sample, those embedded in the media, or a file that the search
// finds.
class LyricsSource {
public:
    explicit LyricsSource(const IPropLyricsProps& settings) : settings_(settings) {}

    // False, with nothing changed, when there is no media.
    bool Start(bool force);
    // Once per frame: takes a result that is awaited. True if the state or the lyrics have changed.
    bool Poll();

    LyricsState State() const { return state_; }
    // They are to be shown only in the state Loaded.
    const TLyricsControl& Lyrics() const { return lyrics_; }
    TLyricsSearch& Search() const { return *search_; }

    // The index of the candidate in use; nothing if the user chose none.
    std::optional<std::size_t> Choice() const { return choice_; }
    // Both load in the next frame, without a new search.
    void Choose(std::optional<std::size_t> candidate);
    void Reload() { awaiting_ = true; }

private:
    bool LoadText(std::wstring_view text);
    bool LoadEmbeddedLyrics();
    LyricsState TakeResult(const Strings& candidates);

    const IPropLyricsProps& settings_;
    std::shared_ptr<TLyricsSearch> search_ = AcquireLyricsSearch();
    TLyricsControl lyrics_;
    LyricsState state_ = LyricsState::None;
    bool awaiting_ = false;
    std::optional<std::size_t> choice_ = 0;
};

}  // namespace sorvex
