/*
 * Parses lyrics with time tags into lines, each with its text and the occurrences at which it is
 * sung. Parse reads the headers and then the lines, and CompleteTags gives lines an end where
 * their tags lack one. Whether a single line has tags at different places decides how the whole
 * text is treated: with word tags a line's tags form one occurrence, and without them each tag
 * becomes its own. SetText works on a separate object, so an error leaves this one empty and not
 * half filled.
 */
#include "engine/lyrics/LyricsControl.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "foundation/Numbers.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace sorvex {
namespace {

// The search takes any text file whose name fits, and it is read within a frame.
constexpr std::size_t kLargestFile = 4 << 20;

// How long the last line lasts, for each character that no tag ends.
constexpr int kTimePerCharacter = 500;

// The spelling of the first is part of the format.
constexpr std::array kHeaderNames{L"@AIRTIST",  L"@TITLE",  L"@ALBUM",    L"@BGFILE",
                                  L"@BGFOLDER", L"@OFFSET", L"@AMENDTAG", L"@TIMERATIO"};

int LimitTime(Extended time) {
    return std::clamp(SafeTrunc(time), 0, kLatestLyricsTime);
}

struct Timing {
    Extended ratio;
    int offset;

    // With a ratio of 2 and an offset of -300, a written time of 10000 becomes 5000 - 300 = 4700.
    // A result below 0 becomes 0. The error for a ratio of 0 arises only when a tag is converted,
    // and makes LoadFromFile return false.
    int Apply(int written) const {
        if (ratio == 0) throw Error(L"The time ratio of the lyrics is 0.");
        return LimitTime(std::trunc(written / ratio) + offset);
    }
};

// Takes "[mm:ss.hh]", which may close anywhere after the first colon, from the start of the text.
std::optional<int> TakeTimeTag(std::wstring_view& text) {
    constexpr std::wstring_view kForm = L"[00:00.00]";
    std::array<int, 3> fields{};
    for (std::size_t i = 0; i < std::min(text.size(), kForm.size()); ++i) {
        const wchar_t c = text[i];
        // The colon is at index 3, so "[01:23]" is accepted and gives 83000 milliseconds, while
        // "[01]" is not.
        if (c == L']' && i > kForm.find(L':')) {
            text.remove_prefix(i + 1);
            return fields[0] * 60'000 + fields[1] * 1000 + fields[2] * 10;
        }
        if (kForm[i] == L'0' && c >= L'0' && c <= L'9') {
            // The digits stand at 1 and 2, 4 and 5, 7 and 8, so dividing by 3 gives the field.
            // "[01:23.45]" gives 60000 + 23000 + 450 = 83450. A colon may replace the point.
            fields[i / 3] = fields[i / 3] * 10 + (c - L'0');
        } else if (c != kForm[i] && !(kForm[i] == L'.' && c == L':')) {
            break;
        }
    }
    // The text is left untouched, so ReadLine takes the bracket as an ordinary character.
    return std::nullopt;
}

TLyricsLineInfo ReadLine(std::wstring_view source, const Timing& timing) {
    TLyricsLineInfo line;
    TTimeTagArray tags;
    while (!source.empty()) {
        if (const std::optional<int> time = TakeTimeTag(source)) {
            // The place is counted in the text without its tags: "[00:01.00]ab[00:02.00]" gives
            // the places 0 and 2.
            tags.push_back({static_cast<int>(line.text.size()), timing.Apply(*time)});
        } else {
            line.text += source.front();
            source.remove_prefix(1);
        }
    }
    if (!tags.empty()) line.occurrences.push_back(std::move(tags));
    return line;
}

// Without word tags, each tag of a line is a time at which all of it is sung.
void SplitOccurrences(TLyricsLineInfo& line) {
    // The exchange empties the list first, so the loop runs over the old occurrences while new
    // ones are added.
    for (const TTimeTagArray& tags : std::exchange(line.occurrences, {})) {
        for (const TimeTag tag : tags) line.occurrences.push_back({tag});
    }
}

// Drops the tags that go back in time or lie between two at the same place, and begins at the first character.
TTimeTagArray TidyWordTags(const TTimeTagArray& tags) {
    TTimeTagArray kept{tags.front()};
    for (std::size_t k = 1; k < tags.size(); ++k) {
        // Of three tags at one place the first and the last stay, which keeps a pause between two
        // words.
        const bool enclosed = k + 1 < tags.size() && tags[k + 1].pos == kept.back().pos;
        if (tags[k].time >= kept.back().time && !enclosed) kept.push_back(tags[k]);
    }
    // Text before the first tag starts at that tag's time.
    if (kept.front().pos != 0) kept.insert(kept.begin(), {0, kept.front().time});
    return kept;
}

}  // namespace

bool TLyricsControl::LoadFromFile(const std::wstring& fileName, CharacterCode code, TagCorrection correction) {
    *this = {};
    return Attempt([&] {
        const DecodedText decoded = DecodeText(ReadFileBytes(fileName, kLargestFile), code);
        // SetText resets the whole object, so the code and the file name must be set after it.
        SetText(decoded.text, correction);
        code_ = decoded.code;
        fileName_ = fileName;
    });
}

void TLyricsControl::SetText(std::wstring_view text, TagCorrection correction) {
    *this = {};
    TLyricsControl parsed;
    parsed.Parse(text);
    parsed.CompleteTags(correction);
    *this = std::move(parsed);
}

bool TLyricsControl::HasTimeTags() const {
    return std::ranges::any_of(lines_, [](const TLyricsLineInfo& line) { return !line.occurrences.empty(); });
}

std::wstring TLyricsControl::GetHeaderValue(HeaderTag tag) const {
    // The table must follow the order of HeaderTag. ReadHeader upper-cases its keys, so the
    // spelling in the file may use either case.
    const auto header = headers_.find(kHeaderNames.at(static_cast<std::size_t>(tag)));
    return header != headers_.end() ? header->second : std::wstring();
}

void TLyricsControl::Parse(std::wstring_view text) {
    const Strings sources = SplitLines(text);
    const auto isHeader = [](std::wstring_view line) { return Trim(line).starts_with(L'@'); };
    // The headers are read in a pass of their own, because the offset and the ratio apply to lines
    // above them too.
    for (const std::wstring& source : sources) {
        if (isHeader(source)) ReadHeader(source);
    }

    const Timing timing{ParseNumber(GetHeaderValue(HeaderTag::TimeRatio)).value_or(1),
                        ParseInt(GetHeaderValue(HeaderTag::Offset)).value_or(0)};
    for (const std::wstring& source : sources) {
        if (isHeader(source)) continue;
        for (const TTimeTagArray& tags : lines_.emplace_back(ReadLine(Trim(source), timing)).occurrences) {
            if (tags.front().pos != tags.back().pos) hasWordTags_ = true;
        }
    }
    if (!hasWordTags_) std::ranges::for_each(lines_, SplitOccurrences);
}

void TLyricsControl::ReadHeader(std::wstring_view line) {
    const std::size_t equals = line.find(L'=');
    // A repeated header replaces the earlier value, and a line without an equals sign is ignored.
    if (equals != line.npos) headers_[ToUpper(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
}

// A line that no tag ends lasts until the next one in time begins.
void TLyricsControl::CompleteTags(TagCorrection correction) {
    struct Timed {
        TTimeTagArray* tags;
        int length;
    };
    std::vector<Timed> timed;
    for (TLyricsLineInfo& line : lines_) {
        // These pointers stay valid because from here on only the tag arrays change, not the lists
        // that hold them.
        for (TTimeTagArray& tags : line.occurrences) timed.push_back({&tags, static_cast<int>(line.text.size())});
    }
    const auto startOf = [](const Timed& line) { return line.tags->front().time; };
    std::ranges::stable_sort(timed, {}, startOf);

    for (std::size_t i = 0; i < timed.size(); ++i) {
        TTimeTagArray& tags = *timed[i].tags;
        const int length = timed[i].length;
        TimeTag last = tags.back();
        if (hasWordTags_) {
            tags = TidyWordTags(tags);
            last = tags.back();
            // A tag at the end of the text already tells when the line is over.
            if (last.pos != 0 && last.pos == length) continue;
            // A line with one tag at its start gets an end tag at that same time, followed below
            // by one at the next line's start.
            if (last.pos == 0 && correction == TagCorrection::OwnAndNextLine) {
                last = tags.front();
                tags.push_back({length, last.time});
            }
        }
        // For the last line in time: a tag at 10000 and place 2 of 6 characters gives 10000 + 500
        // * 4 = 12000.
        const Extended guessedEnd = last.time + Extended{kTimePerCharacter} * (length - last.pos);
        // The next line is not tidied yet, but tidying keeps the time of its first tag, so its
        // start is already final.
        tags.push_back({length, i + 1 < timed.size() ? startOf(timed[i + 1]) : LimitTime(guessedEnd)});
    }
}

}  // namespace sorvex
