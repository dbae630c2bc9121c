/*
 * Compiles format strings with TInformationManager and checks the text, refresh interval and look
 * of the resulting pages. What the formats show comes from state outside the manager: the playing
 * track, the media information, the settings, the levels and the shared values. A test therefore
 * sets these first and then calls ExpectTexts, which builds a new manager for each case. Random
 * formats check that no input breaks the compiler, and the last test covers how the strip's own
 * settings are stored.
 */
#include <random>

#include "engine/information/InformationManager.h"
#include "engine/information/InformationProperty.h"
#include "foundation/SorvexInformation.h"
#include "support/MeterRig.h"
#include "support/PlayingTrack.h"

namespace sorvex::test {
namespace {

struct Case {
    const wchar_t* format;
    const wchar_t* text;
    // 100000 is the interval of a page with nothing to refresh; anything below it makes the page a
    // timed one.
    int interval = 100000;
};

void ExpectTexts(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const TInformationManager manager(c.format);
        EXPECT_EQ(manager.GetPageText(), c.text) << c.format;
        EXPECT_EQ(manager.GetPageInterval(0), c.interval) << c.format;
        EXPECT_EQ(manager.IsPageTimed(0), c.interval < 100000) << c.format;
    }
}

TEST(InformationFormat, ShowsTheMediaAndItsAttributes) {
    PlayingTrack playing;
    // 3221225472 is 3 x 2^30. A capital scale letter divides by powers of 1024 and a small one by
    // powers of 1000, so :G gives 3 and :g gives 3.22. A text such as "d" ignores the scale, but
    // the suffix is still swallowed.
    playing.transport.track.itemInfo = {{L"Description", L"d"},
                                        {L"WM/AlbumTitle", L"b"},
                                        {L"WM/TrackNumber", L"7"},
                                        {L"WM/Year", L"1999"},
                                        {L"FileSize", L"3221225472"}};
    TMediaInformation::SetMediaInfo(2, 44100, L"題名", L"author", L"C:\\a.wav");
    ExpectTexts({
        {L"%T/%a/%S/%c", L"題名/author/C:\\a.wav/2"},
        {L"%D%b%R%y%L", L"db71999"},
        {L"%F %F:k %f:K %F:m", L"44,100 44.1 43.07 0.04"},
        {L"%W[FileSize] %W[FileSize]:G %w[FileSize]:M %W[FileSize]:g", L"3221225472 3 3,072 3.22"},
        {L"%W[FileSize]:k", L"3,221,225.47"},
        {L"%W[Description]:K%W[missing]", L"d"},
    });
}

TEST(InformationFormat, ShowsTimes) {
    ExpectTexts({{L"%![playtime] %![duration]%B", L"00:00 00:00", 500}});
    // The elapsed time is stored in days, hence the division by 86400. Its hours run on past 24
    // instead of starting again.
    SettingsKey().WriteFloat(L"Elapsed", (26 * 3600 + 5 * 60 + 3) / 86400.0);
    // 3725 seconds are 1:02:05, and the formats show only the 02:05.
    PlayingTrack playing(3725);
    playing.transport.position = 75.96;
    // Times are cut, not rounded: 75.96 shows as 01:15 and 01:15.9. The plain remaining time
    // subtracts the cut position, 3725 - 75 = 3650, so that it adds up with the play time shown;
    // the one with tenths uses 3649.04 and shows 49.0.
    ExpectTexts({
        {L"%![PlayTime]", L"01:15", 500},
        {L"%![playtime2] %![playtime2]:Z", L"01:15.9 1:15.9", 0},
        {L"%![duration] %![duration]:z", L"02:05 2:5"},
        {L"%![remaintime]", L"00:50", 500},
        {L"%![remaintime2]", L"00:49.0", 0},
        {L"%![elapse] %![elapse]:Z %![elapse2]", L"26:05:03 26:5:3 0:00:00", 500},
    });
    // A position past the end leaves 0 remaining, not a negative time. Of the two items'
    // intervals, 500 and 0, the page takes the shorter.
    playing.transport.position = 4000;
    ExpectTexts({{L"%![remaintime] %![remaintime2]", L"00:00 00:00.0", 0}});
}

TEST(InformationFormat, ShowsLevelsSharedValuesAndTheClock) {
    Sound sound;
    sound.SetLevels(64, 0);
    // Levels of 64 and 0 read as -6.02, which is 20 x log10(1/2), and as "-" for silence. Twenty
    // frames go in before the vu values are expected to match the peak.
    for (int i = 0; i < 20; ++i) TLevelsData::GetLevels() = sound.NextFrame();
    TSorvexInformation::SetSharedValue(L"PRG:00", L"x");
    TSorvexInformation::SetSharedValue(L"b", L"y");
    // The name of a shared value may hold a colon, and its value takes no suffix, so ":Z" stays as
    // text. "nowait" prints nothing and only brings the interval down to 0.
    ExpectTexts({
        {L"%![peak-l] %![peak-r] %![peak-lr]", L"-6.02 - -6.02", 0},
        {L"%![vu-lh] %![vu-ll] %![vu-rm]", L"-6.02 -6.02 -", 0},
        {L"%![PRG:00]:Z%![]%![vu-l]", L"x:Z", 1000},
        {L"%![names]", L"PRG:00,b"},
        {L"%![fps]", L"30.0", 1000},
        {L"%![nowait]", L"", 0},
    });
    // Clock and version texts differ between runs, so only their separators are counted.
    const auto count = [](const wchar_t* format, wchar_t sign) {
        return std::ranges::count(TInformationManager(format).GetPageText(), sign);
    };
    EXPECT_EQ(count(L"%![today]", L'/'), 2);
    EXPECT_EQ(count(L"%![today2]", L'/'), 1);
    EXPECT_EQ(count(L"%![now]", L':'), 1);
    EXPECT_EQ(count(L"%![now2]", L':'), 2);
    EXPECT_EQ(count(L"%![ver]", L'.'), 3);
}

TEST(InformationFormat, DropsWhatIsMalformed) {
    // An unknown code goes together with its sign, and an unclosed bracket takes the rest of the
    // format with it. After %F a colon swallows the next character, even a percent sign, which
    // leaves the T of "%F:%T" as plain text; a doubled colon leaves one.
    ExpectTexts({
        {L"", L""},
        {L"100%%", L"100%"},
        {L"a%qb% c%あd%", L"abcd"},
        {L"%F::|%F:x|%F:%T|%F:", L"44,100:|44,100|44,100T|44,100"},
        {L"a%Wb%W[]c%!d", L"abcd"},
        {L"abc%![ver", L"abc"},
        {L"abc%W[%T def", L"abc"},
    });
}

// Formats made of the pieces that the compiler treats specially, cut anywhere.
TEST(InformationFormat, SurvivesAnyMixOfItsPieces) {
    PlayingTrack playing(100);
    playing.transport.position = 42.5;
    // The last piece gives its length because a plain literal would end at the null character and
    // be empty.
    const std::wstring_view pieces[] = {
        L"%",    L"%%",  L"[",        L"]",    L":",        L"::", L"\\",     L"!",      L"%!",     L"%\\", L"%W",
        L"%F",   L"Z",   L"k",        L"\r\n", L"\"",       L",",  L"=",      L"SIZE=",  L"x",      L"あ",  L"%![",
        L"%\\[", L"%W[", L"playtime", L"ver]", L"FCOLOR=#", L" ",  L"STYLE=", L"HALIGN", L"nowait", L"%T",  {L"\0", 1}};
    // A fixed seed and a plain remainder give the same formats on every run, where a library
    // distribution could differ between implementations.
    std::mt19937 random(7);
    const auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    for (int run = 0; run < 3000; ++run) {
        std::wstring format;
        for (std::size_t count = pick(16); count > 0; --count) format += pieces[pick(std::size(pieces))];
        SCOPED_TRACE(ToCodePage(format, CP_UTF8));
        TInformationManager manager(format);
        ASSERT_GE(manager.GetPageCount(), 1);
        for (int page = 0; page < manager.GetPageCount(); ++page) {
            EXPECT_NO_THROW(manager.GetPageText(page));
            EXPECT_GE(manager.GetPageInterval(page), 0);
            EXPECT_LE(manager.GetPageData(page).FontSize, 100);
        }
        EXPECT_EQ(manager.NextPage(), manager.GetPageCount() > 1 ? 1 : 0);
    }
}

TEST(InformationFormat, SplitsIntoPagesWithTheirOwnLook) {
    // The first mark has no text before the next one, so it makes no page and its SIZE=20 is lost.
    // The unclosed mark at the end still opens a fourth page, with the default look.
    TInformationManager manager(
        L"%\\[SIZE=20]%\\[halign=left]\r\n\r\none\r\n"
        L"%\\[VALIGN=Bottom \"font=a b\",SIZE=500,SIZE=3,\"STYLE=bold,italic\",FCOLOR=red,BCOLOR=#0000ff]%![now]"
        L"%\\[HALIGN=up,SIZE=x,FCOLOR=?]three%\\[SIZE=12");
    ASSERT_EQ(manager.GetPageCount(), 4);
    EXPECT_EQ(manager.GetPageText(), L"one\r\n");
    EXPECT_EQ(manager.GetPageData(0), TReplaceInfoPageData{.HAlign = TextAlignment::Left});
    // Quotes let an item hold blanks or commas. SIZE=500 is held to 100 and the later SIZE=3 does
    // not change that. #0000ff becomes 0xFF0000 because a Windows color keeps blue in the high
    // byte.
    EXPECT_EQ(manager.GetPageData(1),
              (TReplaceInfoPageData{
                  {}, VerticalAlignment::Bottom, L"A B", 100, {FontStyle::Bold, FontStyle::Italic}, kRed, 0xFF0000}));
    EXPECT_EQ(manager.GetPageData(2), TReplaceInfoPageData{});
    EXPECT_EQ(manager.GetPageData(3), TReplaceInfoPageData{});
    EXPECT_TRUE(manager.IsPageTimed(1));
    EXPECT_FALSE(manager.IsPageTimed(2));

    manager.SetPageIndex(2);
    // Four pages end at index 3, so this call is ignored and page 2 stays current.
    manager.SetPageIndex(4);
    EXPECT_EQ(manager.GetPageText(), L"three");
    EXPECT_EQ(manager.NextPage(), 3);
    EXPECT_EQ(manager.NextPage(), 0);
    EXPECT_ANY_THROW(manager.GetPageText(4));
}

TEST(InformationProperty, IsStoredUnderInfo) {
    TInformationProperty settings;
    EXPECT_EQ(settings.GetEventName(), L"TInformationPropertyInfo");
    EXPECT_EQ(settings.GetPlacement(), StripPlacement::Bottom);
    EXPECT_EQ(settings.GetAlignment(), TextAlignment::Left);
    EXPECT_TRUE(settings.GetBoolValue(Option::ShowFrame));
    // The line break at the end is expected to be gone when a new object reads the format back.
    settings.SetFormat(L"%T\r\n%A\r\n");
    settings.SetPlacement(StripPlacement::Top);
    settings.SaveChanges();
    EXPECT_EQ(SettingsKey(L"Info").ReadInteger(L"Placement"), 0);
    EXPECT_EQ(TInformationProperty().GetFormat(), L"%T\r\n%A");
}

}  // namespace
}  // namespace sorvex::test
