/*
 * Feeds fixed inputs to the text, number and path helpers and compares the results, mostly from
 * tables. The cases pin down the edges: what is trimmed, quoted, rounded or refused.
 */
#include "platform/Text.h"

#include "platform/Files.h"
#include "platform/NumberText.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

TEST(Text, SplitsDelimitedText) {
    // Empty text has no tokens, while a comma at the end adds an empty one. Blanks around a token
    // go, those inside stay, and an unclosed quote runs to the end.
    const std::pair<const wchar_t*, Strings> cases[] = {
        {L"", {}},
        {L"a, ,b", {L"a", L"", L"b"}},
        {L"a,", {L"a", L""}},
        {L" a b ,c", {L"a b", L"c"}},
        {LR"("x,""y""",z)", {LR"(x,"y")", L"z"}},
        {LR"("open)", {L"open"}},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(SplitDelimitedText(L",", text), tokens) << text;
}

TEST(Text, CommaTextQuotesWhatWouldSplit) {
    const Strings items{L"plain", L"two words", L"a,b", L"\"", L""};
    EXPECT_EQ(JoinCommaText(items), LR"(plain,"two words","a,b","""",)");
    EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
    EXPECT_EQ(SplitCommaText(L"a b,c"), (Strings{L"a", L"b", L"c"}));
}

TEST(Text, ParsesWholeIntegersOnly) {
    // Hexadecimal may fill 32 bits, so $FFFFFFFF gives -1, but decimal 2147483648 exceeds int and
    // gives nothing. Blanks may lead, not follow.
    const std::pair<const wchar_t*, std::optional<int>> cases[] = {
        {L" -12", -12},     {L"$1F", 31},        {L"-2147483648", -2147483647 - 1},
        {L"$FFFFFFFF", -1}, {L"2147483648", {}}, {L"1F", {}},
        {L"-", {}},         {L"1 ", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << text;
}

TEST(NumberText, FormatsBySectionedPatterns) {
    // Halves round away from zero on the decimal digits: 2.675 gives 2.68 though its binary value
    // lies just below. -0.04 rounds to zero and so takes the third section.
    const struct {
        const wchar_t* pattern;
        double value;
        const wchar_t* text;
    } cases[] = {
        {L"#0.00", -6.021, L"-6.02"},
        {L"#0.00", -0.001, L"0.00"},
        {L"0.00", 2.675, L"2.68"},
        {L"+#0.0;-#0.0;0", 1.25, L"+1.3"},
        {L"+#0.0;-#0.0;0", -12, L"-12.0"},
        {L"+#0.0;-#0.0;0", -0.04, L"0"},
        {L"R#0;L#0;C", -3, L"L3"},
        {L"R#0;L#0;C", 0, L"C"},
        {L"#.#k", 2, L"2k"},
        {L"#.#k", 0.5, L".5k"},
        {L"00", 7, L"07"},
    };
    for (const auto& [pattern, value, text] : cases) EXPECT_EQ(FormatNumber(pattern, value), text) << pattern;
}

TEST(NumberText, ParsesFiniteNumbersOnly) {
    EXPECT_EQ(ParseNumber(L" -1.5e2 "), -150);
    EXPECT_EQ(ParseNumber(L".25"), 0.25L);
    for (const auto* bad : {L"", L"-", L".", L"1e", L"1x", L"1e99999"}) EXPECT_FALSE(ParseNumber(bad)) << bad;
}

TEST(Files, TakesPathsApart) {
    const wchar_t* path = L"C:\\a.b\\song.live.wav";
    EXPECT_EQ(FolderOf(path), L"C:\\a.b\\");
    EXPECT_EQ(BaseNameOf(path), L"song.live");
    EXPECT_EQ(ExtensionOf(path), L".wav");
    EXPECT_EQ(ExtensionOf(L"C:\\a.b\\song"), L"");
    EXPECT_EQ(FolderOf(L"song"), L"");
}

}  // namespace
}  // namespace sorvex::test
