#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lyrics/CharacterCode.h"
#include "engine/lyrics/TagCorrection.h"

namespace sorvex {

// All times are in milliseconds, from 0 to this.
inline constexpr int kLatestLyricsTime = 2'000'000'000;

// Its segment of the line lasts until the next tag, whose time can be the earlier one.
struct TimeTag {
    int pos;  // the characters before it
    int time;

    friend bool operator==(TimeTag, TimeTag) = default;
};

// One singing of a line: at least two tags, the last of them at the end of the text.
using TTimeTagArray = std::vector<TimeTag>;

struct TLyricsLineInfo {
    std::wstring text;                       // without tags; empty for a line of blanks
    std::vector<TTimeTagArray> occurrences;  // none for a line without tags, several for a repeated one
};

enum class HeaderTag { Artist, Title, Album, BackgroundFile, BackgroundFolder, Offset, AmendTag, TimeRatio };

// Lyrics, read from a text with tags such as "[01:23.45]" before its lines or words, and "@NAME=value" header lines.
class TLyricsControl {
public:
    // A failure leaves no lyrics. The first gives false then, the second throws.
    bool LoadFromFile(const std::wstring& fileName, CharacterCode code, TagCorrection correction);
    void SetText(std::wstring_view text, TagCorrection correction);

    const std::vector<TLyricsLineInfo>& Lines() const { return lines_; }
    bool HasTimeTags() const;
    // Whether some line has tags at different places.
    bool HasWordTags() const { return hasWordTags_; }
    std::wstring GetHeaderValue(HeaderTag tag) const;

    // Empty unless the lyrics came from a file.
    const std::wstring& GetFileName() const { return fileName_; }
    CharacterCode GetCharacterCode() const { return code_; }

private:
    void Parse(std::wstring_view text);
    void ReadHeader(std::wstring_view line);
    void CompleteTags(TagCorrection correction);

    std::wstring fileName_;
    CharacterCode code_ = CharacterCode::Ansi;
    std::map<std::wstring, std::wstring> headers_;  // by upper-cased name
    std::vector<TLyricsLineInfo> lines_;
    bool hasWordTags_ = false;
};

}  // namespace sorvex
