#pragma once

// How the names of lyrics files are found and compared with a title.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Pattern.h"

namespace sorvex {

// From the least to the most preferred. The index is stored in the cache file, and is part of a score.
inline constexpr std::array<std::wstring_view, 3> kLyricsExtensions{L".txt", L".lrc", L".kra"};
std::optional<int> LyricsExtensionIndex(std::wstring_view fileName);

// The folders of a search path, as they are written in it.
Strings SplitSearchPath(std::wstring_view searchPath);

// One pattern for the characters and for the pattern of further things; if that is malformed, it is left out.
std::wstring MakeDisregardPattern(std::wstring_view characters, std::wstring_view pattern);

// Scores the names that hold a title, whatever stands in the place of its disregarded parts.
class TitleMatcher {
public:
    TitleMatcher(std::wstring_view title, const Pattern& disregarded);

    // `fuzzyName` is a base name without its disregarded parts. The nearer it is to the title in length, the
    // higher it scores, up to 1005. An empty title matches nothing.
    std::optional<int> Score(std::wstring_view fuzzyName) const;

private:
    // The title's pieces between its disregarded parts.
    explicit TitleMatcher(Strings pieces);

    std::size_t keyLength_;
    Pattern loose_;
    Pattern exact_;
};

// The mask of the files whose names hold the title. No title makes it reach into another folder.
std::wstring MakeFileMask(std::wstring_view title, const Pattern& disregarded);

}  // namespace sorvex
