#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "engine/lyrics/LyricsCache.h"
#include "engine/lyrics/LyricsNames.h"

namespace sorvex {

// One search for the lyrics files of a piece of media. It shares nothing, so it can run on any thread.
class LyricsFinder {
public:
    LyricsFinder(std::wstring title, std::wstring_view sourceUrl, std::wstring_view disregardPattern,
                 std::stop_token stop);

    // Each of the three adds candidates. The first tells whether it found one, which no other would beat.
    bool LookBesideMedia() { return !mediaFolder_.empty() && LookForMediaName(mediaFolder_); }
    void LookUp(const LyricsCache& cache);
    // Begins in the media's own folder.
    void Walk(const SearchScope& scope);

    // Up to ten paths, the best first.
    Strings BestCandidates() const;

private:
    struct Candidate {
        std::wstring path;
        int score;
    };

    bool LookForMediaName(const std::wstring& folder);
    void LookForTitle(const std::wstring& folder);

    std::wstring title_;
    std::wstring mediaFolder_;  // empty for a stream
    std::wstring mediaBaseName_;
    Pattern disregarded_;
    TitleMatcher matcher_;
    std::stop_token stop_;
    std::vector<Candidate> candidates_;
};

}  // namespace sorvex
