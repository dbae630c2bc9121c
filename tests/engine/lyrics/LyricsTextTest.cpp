/*
 * Follows lyrics from raw bytes to timed lines, and checks the pattern matcher used to disregard
 * parts of names. DecodeText turns bytes into text, SplitLines cuts it, and TLyricsControl reads
 * headers and time tags and completes the missing end times. Describe and Parsed turn the result
 * into one string, so that a case is an input beside its expected output. A failed load or SetText
 * must leave the control empty, not with the lyrics it held before.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/lyrics/LyricsControl.h"
#include "platform/Error.h"
#include "platform/Pattern.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

using namespace std::string_view_literals;

// The code page is given as 932, so the Ansi cases do not depend on the system. Half a UTF-16 unit
// at the end is dropped, CR LF is one break but LF CR is two, and a break at the end adds no line.
// The UTF-8 mark is a literal of its own because \xBF would otherwise take the A as another hex
// digit.
TEST(CharacterCode, AMarkOverrulesTheRequestedCode) {
    const struct {
        std::string_view bytes;
        CharacterCode requested;
        Strings lines;
        CharacterCode used;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "A\r\nB",
         CharacterCode::Ansi,
         {L"A", L"B"},
         CharacterCode::Utf8},
        {"\xFF\xFE"
         "A\0B"sv,
         CharacterCode::Ansi,
         {L"A"},
         CharacterCode::Utf16},
        {"\xFE\xFF\0A\0B"sv, CharacterCode::Utf8, {L"AB"}, CharacterCode::Utf16BigEndian},
        {"\0A\0B\x30\x42"sv, CharacterCode::Utf16BigEndian, {L"AB\u3042"}, CharacterCode::Utf16BigEndian},
        {"A\0\r\0\n\0\r\0B\0"sv, CharacterCode::Utf16, {L"A", L"", L"B"}, CharacterCode::Utf16},
        {"\xE6\xAD\x8C\nx", CharacterCode::Utf8, {L"\u6B4C", L"x"}, CharacterCode::Utf8},
        {"\x89\xCC\n\rx\n", CharacterCode::Ansi, {L"\u6B4C", L"", L"x"}, CharacterCode::Ansi},
        {"", CharacterCode::Utf16, {}, CharacterCode::Utf16},
        {"abc", CharacterCode{7}, {}, CharacterCode{7}},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = DecodeText(c.bytes, c.requested, 932);
        EXPECT_EQ(SplitLines(decoded.text), c.lines) << c.bytes;
        EXPECT_EQ(decoded.code, c.used) << c.bytes;
    }
    // A null character ends the text, so the second line is lost with the rest of the first.
    EXPECT_EQ(SplitLines(L"a\0b\nc"sv), Strings{L"a"});
}

TEST(CharacterCode, StoredTextSurvivesAnyCodePage) {
    // The accented and Cyrillic letters are there because no code page can be counted on to hold
    // every one of these names.
    for (const std::wstring text : {L"C:\\Music\\Plain.lrc", L"C:\\音楽\\歌詞.lrc", L"\u00E9t\u00E9 \u0416"}) {
        EXPECT_EQ(DecodeStoredText(EncodeStoredText(text)), text);
    }
}

// The lines' texts, and for each timed line its singings as "pos:time" lists.
std::wstring Describe(const TLyricsControl& lyrics) {
    std::wstring text;
    for (const TLyricsLineInfo& line : lyrics.Lines()) {
        text += L'"' + line.text + L'"';
        for (const TTimeTagArray& tags : line.occurrences) {
            text += L" (";
            for (const TimeTag tag : tags) text += Format(L"{}:{} ", tag.pos, tag.time);
            // Each tag leaves a blank behind it, and the closing bracket takes the place of the
            // last one.
            text.back() = L')';
        }
        text += L'\n';
    }
    return text;
}

std::wstring Parsed(std::wstring_view text, TagCorrection correction = TagCorrection::OwnAndNextLine) {
    TLyricsControl lyrics;
    lyrics.SetText(text, correction);
    return Describe(lyrics);
}

TEST(LyricsText, ReadsTimeTagsAsWritten) {
    // Times are in milliseconds, and a line with nothing after it lasts 500 per character: Hello
    // ends at 12340 + 5 x 500 = 14840. The digits after the point are hundredths as they stand, so
    // ".5" is 50 ms. Seconds above 59 count on, and a tag in the wrong form stays in the text.
    const struct {
        std::wstring_view line;
        std::wstring_view parsed;
    } cases[] = {
        {L"[00:12.34]Hello", L"\"Hello\" (0:12340 5:14840)\n"},
        {L"[00:01.5]a", L"\"a\" (0:1050 1:1550)\n"},
        {L"[01:2]a", L"\"a\" (0:62000 1:62500)\n"},
        {L"[00:]a", L"\"a\" (0:0 1:500)\n"},
        {L"[00:75:00]a", L"\"a\" (0:75000 1:75500)\n"},
        {L"[00:01.234]a", L"\"[00:01.234]a\"\n"},
        {L"[ab:cd]text", L"\"[ab:cd]text\"\n"},
        {L"[0:01.00]a", L"\"[0:01.00]a\"\n"},
        {L"[[00:01.00]a", L"\"[a\" (1:1000 2:1500)\n"},
        {L"[00:05.00]", L"\"\" (0:5000 0:5000)\n"},
        {L"  \t ", L"\"\"\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed(c.line), c.parsed) << std::wstring(c.line);
}

// "Next" is meant in time, not in the order of the file: Hello ends at 2000, where Chorus begins,
// although World is the next line. The last singing of Chorus has no successor and gets 6 x 500
// ms.
TEST(LyricsText, CompletesLinesAndWords) {
    // Without word tags a line lasts until the next begins, and each of several tags is a singing of its own.
    EXPECT_EQ(Parsed(L"[00:01.00]Hello\r\n[00:03.00]World\r\n[00:02.00][00:09.00]Chorus"),
              L"\"Hello\" (0:1000 5:2000)\n\"World\" (0:3000 5:9000)\n"
              L"\"Chorus\" (0:2000 6:3000) (0:9000 6:12000)\n");
    // A word tag at the end ends the line; tags that go back or lie between two at one place are dropped.
    EXPECT_EQ(Parsed(L"[00:01.00]He[00:01.50]llo[00:02.00]"), L"\"Hello\" (0:1000 2:1500 5:2000)\n");
    // Text before the first tag starts with that tag's time, 2000. Of the three tags at position
    // 5, the first and the last remain.
    EXPECT_EQ(Parsed(L"He[00:02.00]l[00:01.00]lo[00:03.00][00:03.50][00:04.00]"),
              L"\"Hello\" (0:2000 2:2000 5:3000 5:4000)\n");
    // A line of start tags only, among word-timed ones, is lit from its own start to the next line's.
    EXPECT_EQ(Parsed(L"[00:01.00]ab[00:02.00]\n[00:03.00]cd\n[00:05.00]e[00:06.00]"),
              L"\"ab\" (0:1000 2:2000)\n\"cd\" (0:3000 2:3000 2:5000)\n\"e\" (0:5000 1:6000)\n");
    // NextLine puts no extra tag at the line's own start. Nothing follows cd, so it ends 2 x 500
    // ms after 3000.
    EXPECT_EQ(Parsed(L"[00:01.00]ab[00:02.00]\n[00:03.00]cd", TagCorrection::NextLine),
              L"\"ab\" (0:1000 2:2000)\n\"cd\" (0:3000 2:4000)\n");
}

// A header given twice takes its last value, even an empty one, as ALBUM shows. Lines that begin
// with @ do not become lyrics, not even @BGFILE without a value.
TEST(LyricsText, TakesItsHeaders) {
    TLyricsControl lyrics;
    lyrics.SetText(
        L"@AIRTIST = Someone\n @artist=X\n@Title=First\n@TITLE=Second\n@ALBUM=A\n@ALBUM=\n@BGFILE\n"
        L"@OFFSET=500\n[00:01.00]a",
        TagCorrection::OwnAndNextLine);
    EXPECT_EQ(lyrics.GetHeaderValue(HeaderTag::Artist), L"Someone");
    EXPECT_EQ(lyrics.GetHeaderValue(HeaderTag::Title), L"Second");
    EXPECT_EQ(lyrics.GetHeaderValue(HeaderTag::Album), L"");
    EXPECT_EQ(lyrics.GetHeaderValue(HeaderTag::Offset), L"500");
    // The offset of 500 moves the start from 1000 to 1500, and the end is reckoned from there.
    EXPECT_EQ(Describe(lyrics), L"\"a\" (0:1500 1:2000)\n");
    EXPECT_TRUE(lyrics.GetFileName().empty());
}

TEST(LyricsText, KeepsEveryTimeWithinItsRange) {
    // Times are held between 0 and 2000000000, which leaves room below the 32-bit limit. The ratio
    // divides first and the offset is added after: 10000 / 2 + 100 = 5100. A value that cannot be
    // read as the number needed is ignored, and a ratio of 0 does no harm as long as there is no
    // tag to divide.
    const struct {
        std::wstring_view text;
        std::wstring_view parsed;
    } cases[] = {
        {L"@OFFSET=-2000\n[00:01.00]a", L"\"a\" (0:0 1:500)\n"},
        {L"@TIMERATIO=2\n@OFFSET=100\n[00:10.00]a", L"\"a\" (0:5100 1:5600)\n"},
        {L"@TIMERATIO=1e-300\n[00:10.00]a", L"\"a\" (0:2000000000 1:2000000000)\n"},
        {L"@OFFSET=1999999999\n[00:10.00]abc", L"\"abc\" (0:2000000000 3:2000000000)\n"},
        {L"@TIMERATIO=1e99999\n[00:10.00]a", L"\"a\" (0:10000 1:10500)\n"},
        {L"@TIMERATIO=x\n@OFFSET=1.5\n[00:10.00]a", L"\"a\" (0:10000 1:10500)\n"},
        {L"@TIMERATIO=0\nno tags at all", L"\"no tags at all\"\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed(c.text), c.parsed) << std::wstring(c.text);
}

TEST(LyricsText, AFailureLeavesNoLyrics) {
    const TempFolder folder;
    TLyricsControl lyrics;
    // The literal is cut into pieces because a 0 after \0 would be read as part of the same octal
    // escape.
    ASSERT_TRUE(lyrics.LoadFromFile(folder.Write(L"歌.lrc",
                                                 "\xFF\xFE[\0"
                                                 "0\0"
                                                 "0\0:\0"
                                                 "0\0"
                                                 "1\0]\0A\0"sv),
                                    CharacterCode::Ansi, TagCorrection::OwnAndNextLine));
    EXPECT_EQ(Describe(lyrics), L"\"A\" (0:1000 1:1500)\n");
    EXPECT_EQ(lyrics.GetCharacterCode(), CharacterCode::Utf16);
    EXPECT_EQ(lyrics.GetFileName(), folder.Path() + L"歌.lrc");

    // SetText reports the ratio of 0 by throwing, while LoadFromFile returns false for the same
    // fault. Neither keeps the lines read before the fault.
    EXPECT_THROW(lyrics.SetText(L"@TIMERATIO=0\nkept\n[00:01.00]a", TagCorrection::OwnAndNextLine), Error);
    EXPECT_TRUE(lyrics.Lines().empty());
    // Loads something good first, so that the failure after it has lyrics and a file name to
    // clear.
    ASSERT_TRUE(lyrics.LoadFromFile(folder.Write(L"a.txt", "[00:01.00]a"), CharacterCode::Utf8, {}));
    EXPECT_FALSE(lyrics.LoadFromFile(folder.Write(L"b.txt", "@TIMERATIO=0\n[00:01.00]a"), CharacterCode::Utf8, {}));
    EXPECT_TRUE(lyrics.Lines().empty() && lyrics.GetFileName().empty());
    EXPECT_FALSE(lyrics.LoadFromFile(folder.Path() + L"missing.txt", CharacterCode::Utf8, {}));
    EXPECT_FALSE(lyrics.LoadFromFile(folder.Path(), CharacterCode::Utf8, {}));
}

TEST(Pattern, FindsWhatItDescribes) {
    const struct {
        std::wstring_view pattern;
        std::wstring_view text;
        bool found;
    } cases[] = {
        {L"b.d", L"abcde", true},
        {L"^b", L"abc", false},
        {L"c$", L"abc", true},
        {L"[a-c]+x", L"zzbcax", true},
        {L"[^a-c]", L"abcabc", false},
        {L"(ab|cd)+e", L"xcdabe", true},
        {L"colou?r", L"color", true},
        {L"a\\.b", L"axb", false},
        {L"a\\.b", L"a.b", true},
        {L"x*", L"", true},
        {L"\\d\\d", L"a12", true},
        {L"[\\]]", L"]", true},
        {L"ABC", L"ａｂｃ", true},
        {L"あいう", L"ｱｲｳ", true},
        {L"ガ", L"ｶﾞ", true},
        {L"(a|b)*c", L"abab", false},
        {L"\U0001F600.", L"\U0001F600x", true},
    };
    // Loose comparing ignores case, width and the kind of kana, and takes the half-width letter
    // with its separate voicing mark as the one character ガ. The last pattern has a character that
    // fills two wchar_t.
    for (const auto& c : cases) {
        EXPECT_EQ(Pattern(c.pattern, Comparing::Loosely).IsFoundIn(c.text), c.found)
            << std::wstring(c.pattern) + L" " + std::wstring(c.text);
    }
    EXPECT_FALSE(Pattern(L"ABC", Comparing::Exactly).IsFoundIn(L"abc"));
    EXPECT_FALSE(Pattern(L"あ", Comparing::Exactly).IsFoundIn(L"ア"));
    // A pattern that cannot be compiled throws when it is constructed, not when it is first used.
    for (const std::wstring_view malformed : {L"(a", L"a)", L"[a", L"*a", L"a\\"}) {
        EXPECT_THROW(Pattern(malformed, Comparing::Loosely), Error) << std::wstring(malformed);
    }
}

TEST(Pattern, ReplacesQuotesAndNeverRunsAway) {
    const Pattern blanks(L"[ 　]+|\\(.*\\)", Comparing::Loosely);
    // A run of blanks is one match, but neighboring matches are replaced one by one: the blank,
    // "(live)" and the last blank give three dashes.
    EXPECT_EQ(blanks.ReplaceAll(L" Blue　Sky (live) ", L"-"), L"-Blue-Sky---");
    // The empty alternative matches between the letters too, and the matcher still has to move on
    // to the end.
    EXPECT_EQ(Pattern(L"a|", Comparing::Loosely).ReplaceAll(L"banana", L""), L"bnn");
    const std::wstring hostile = L"^(|)+*?.[]$\\-";
    EXPECT_TRUE(Pattern(Pattern::Quote(hostile), Comparing::Exactly).IsFoundIn(L"x" + hostile));
    // Quoting has to hold inside a class as well, where "]", "^", "-" and "\" are the special
    // characters.
    EXPECT_TRUE(Pattern(L"[" + Pattern::Quote(L"]^-\\") + L"]+$", Comparing::Exactly).IsFoundIn(L"a-^]\\"));

    // Patterns that make a backtracking matcher take exponential time.
    const auto start = std::chrono::steady_clock::now();
    // There is no b in the text, so each pattern can fail only after all its ways to match are
    // ruled out.
    const std::wstring many(3000, L'a');
    EXPECT_FALSE(Pattern(L"(a*)*b", Comparing::Loosely).IsFoundIn(many));
    EXPECT_FALSE(Pattern(L"(a|aa)+$b", Comparing::Loosely).IsFoundIn(many));
    std::wstring dots;
    // Sixty optional characters can be taken or left in 2^60 ways, too many to try one after
    // another.
    for (int i = 0; i < 60; ++i) dots += L".?";
    EXPECT_FALSE(Pattern(dots + L"b", Comparing::Loosely).IsFoundIn(many));
    // One limit covers the three searches together.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace sorvex::test
