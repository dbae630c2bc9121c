/*
 * Follows lyrics from file to screen: BuildRows turns parsed text into timed rows, and the meter
 * finds a file, scrolls to the row being sung and wipes it in colour. The fixture writes media and
 * lyrics into a temporary folder and waits for the search, and At then draws the picture for a
 * chosen playing time. Distinct colours for sung, unsung and inactive text let tests measure
 * progress by pixels. Play must come before At wherever a test needs its own lyrics.
 */
#include "meters/other/lyrics/MeterLyrics.h"

#include <chrono>

#include "foundation/MediaInformation.h"
#include "support/MeterRig.h"
#include "support/Pictures.h"

namespace sorvex::test {
namespace {

constexpr Color kSung = kRed;
constexpr Color kUnsung = kGreen;

class LyricsMeter : public testing::Test {
protected:
    LyricsMeter() {
        settings.SetBoolValue(Option::ShowFrame, false);
        settings.SetBoolValue(Option::ChangeBG2PBG, false);
        settings.SetColor(ColorSlot::Active, kSung);
        settings.SetColor(ColorSlot::ActiveRow, kUnsung);
        settings.SetColor(ColorSlot::Inactive, kWhite);
        settings.SetColor(ColorSlot::Background, kBlack);
        settings.SetFontSize(20);
    }

    // Plays a media whose lyrics file lies beside it, and waits until the meter has them.
    void Play(std::string_view lyrics, const wchar_t* extension = L".lrc") {
        // Each call uses a new folder, so the media path differs even though the title stays the
        // same. Both files must exist before SetMediaInfo, which leads the meter to search.
        const std::wstring media = folder.Write(Format(L"曲{}\\歌.mp3", ++plays_), "media");
        folder.Write(Format(L"曲{}\\歌{}", plays_, extension), lyrics);
        TMediaInformation::SetMediaInfo(2, 44100, L"歌", L"", media);
        AwaitSearch();
    }
    void AwaitSearch() {
        // After ten seconds the wait ends without an error, so callers check the state themselves.
        const auto start = std::chrono::steady_clock::now();
        while (Meter().GetState() == LyricsState::Searching &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            rig.Draw();
        }
    }
    // The picture at that playing time.
    const Bitmap& At(int ms) {
        // Drawing moves the sound on by one frame of 40 ms, so the stamp is set that much earlier,
        // in units of 100 ns. At(0) therefore starts from a negative stamp.
        rig.sound.Block().timeStamp = (ms - 40) * 10'000LL;
        return rig.Draw();
    }
    TMeterLyrics& Meter() { return dynamic_cast<TMeterLyrics&>(rig.Meter()); }

    TempFolder folder;
    MeterRig rig{L"Lyrics", {200, 100}};
    TLyricsMeterProperty& settings = rig.Settings<TLyricsMeterProperty>();

private:
    int plays_ = 0;
};

std::vector<std::wstring> TextsOf(const LyricsRows& rows) {
    std::vector<std::wstring> texts;
    for (const TLyricsDisplay& row : rows.rows) texts.push_back(row.text);
    return texts;
}

TEST(LyricsRows, DropShortBlanksAndSpreadUntaggedLines) {
    TLyricsControl lyrics;
    lyrics.SetText(L"[00:01.00]a\n[00:02.00]\n[00:02.30]\n[00:03.00]b\n[00:04.00]\n[00:04.20]c\nuntagged", {});
    // Of the blanks only one row remains. The one at 4.00 lasts 200 ms and goes, while the pair
    // from 2.00 to 3.00 leaves one. The untagged line is hidden by default.
    EXPECT_EQ(TextsOf(BuildRows(lyrics, {.shortestBlank = 500})), (std::vector<std::wstring>{L"a", L"", L"b", L"c"}));
    EXPECT_EQ(TextsOf(BuildRows(lyrics, {.hideUntagged = false})).size(), 7u);

    lyrics.SetText(L"1\n2\n3\n4\n5\n6\n7\n8\n9\n10", {});
    const LyricsRows spread = BuildRows(lyrics, {.mediaDuration = 200'000});
    // Ten seconds stay free at each end, so (200 - 20) / 10 = 18 s for each line; the last starts
    // at 10 + 9 x 18 = 172 s.
    EXPECT_EQ(spread.lineStep, 18'000);
    EXPECT_EQ(spread.rows[0].occurrences.at(0).start, 10'000);
    EXPECT_EQ(spread.rows[9].occurrences.at(0).start, 172'000);
    EXPECT_EQ(spread.rows[3].GetRowState(64'000).phase, RowPhase::Sung) << "drawn inactive: there are no tags";
    // Without a scroll time the lines are not spread over the media.
    EXPECT_EQ(BuildRows(lyrics, {.scrollTime = 0}).lineStep, 0);

    // A repeated line is sung twice; each singing lingers 1.1 s after its last tag, however often the rows are made.
    lyrics.SetText(L"[00:10.00][00:50.00]Chorus\n[00:20.00]x", {});
    for (int build = 0; build < 2; ++build) {
        // A copy is taken because the rows are a temporary that ends with this statement.
        const std::vector<Occurrence> chorus = BuildRows(lyrics, {}).rows.at(0).occurrences;
        ASSERT_EQ(chorus.size(), 2u);
        // The next tag at 20 s ends the first singing. The second has no tag after it and gets 3
        // s: 50 000 + 3000 + 1100 = 54 100.
        EXPECT_EQ(chorus[0].end, 21'100);
        EXPECT_EQ(chorus[1].end, 54'100);
    }
    EXPECT_EQ(BuildRows(TLyricsControl(), {}).rows.size(), 0u);
}

TEST_F(LyricsMeter, ShowsTheEditorsSampleWithoutASearch) {
    TMediaInformation::SetMediaInfo(2, 44100, kDemoTitle, L"", kDemoSourceUrl);
    // Loaded at once, without AwaitSearch.
    EXPECT_EQ(Meter().GetState(), LyricsState::Loaded);
    EXPECT_GT(CountPixels(At(1000), kUnsung), 0);
    EXPECT_GT(CountPixels(At(1000), kSung), 0);
}

TEST_F(LyricsMeter, WipesWordByWordInEveryAlignment) {
    settings.SetRowCount(1);
    // Small enough to fit the row in the fonts of every locale.
    settings.SetFontSize(12);
    Play("@TITLE=x\r\n[00:00.00]WWWW[00:01.00]WWWW[00:02.00]");
    ASSERT_EQ(Meter().GetState(), LyricsState::Loaded);
    for (const TextAlignment alignment : {TextAlignment::Center, TextAlignment::Left, TextAlignment::Right}) {
        settings.SetAlignment(alignment);
        // Four characters and half of the next four are sung.
        const Rect sung = BoundsOf(At(1500), kSung);
        const Rect unsung = BoundsOf(At(1500), kUnsung);
        ASSERT_FALSE(sung.IsEmpty() || unsung.IsEmpty());
        // Six of eight equal letters are sung at 1.5 s and two are not, a ratio of three to one.
        EXPECT_NEAR(sung.Width(), 3 * unsung.Width(), 6);
        EXPECT_NEAR(sung.right, unsung.left, 3);
        // The rows keep an eighth of their height, 100 / 8 pixels, from the sides.
        const int edge = alignment == TextAlignment::Center ? (sung.left + unsung.right) / 2
                         : alignment == TextAlignment::Left ? sung.left
                                                            : unsung.right;
        EXPECT_NEAR(edge, alignment == TextAlignment::Center ? 100 : alignment == TextAlignment::Left ? 13 : 187, 3);

        // Sung, it stays lit a little longer, and then goes out.
        const int whole = unsung.right - sung.left;
        EXPECT_EQ(BoundsOf(At(2500), kSung).Width(), whole);
        // The last tag is at 2 s and the row lingers 1.1 s, so it is still lit at 2.5 s and out at
        // 3.2 s.
        EXPECT_TRUE(BoundsOf(At(3200), kSung).IsEmpty());
        EXPECT_EQ(BoundsOf(At(3200), kWhite).Width(), whole);
        // A seek back wipes the row anew.
        EXPECT_EQ(BoundsOf(At(1500), kSung), sung);
    }
    // A stored alignment beyond the three counts as the default: centred.
    settings.SetAlignment(TextAlignment{3});
    EXPECT_NEAR(BoundsOf(At(1500), kSung).left + BoundsOf(At(1500), kUnsung).right, 200, 4);
}

TEST_F(LyricsMeter, ScrollsToTheRowBeingSungAndCanBeDragged) {
    settings.SetRowCount(3);
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += "[00:0" + std::to_string(i) + ".00]Line " + std::to_string(i) + "\r\n";
    Play(lines);
    ASSERT_EQ(Meter().GetState(), LyricsState::Loaded);
    const struct {
        bool smooth;
        int scrollTime;
        int time;
        int topLine;
    } cases[] = {
        {false, 800, 5500, 4}, {true, 800, 5500, 4}, {true, 800, 4999, 3}, {true, 0, 5500, 4},
        {false, 800, 500, 0},  {true, 800, 9900, 7}, {true, 800, 0, 0},
    };
    for (const auto& c : cases) {
        settings.SetSmoothScroll(c.smooth);
        settings.SetScrollTime(c.scrollTime);
        At(c.time);
        EXPECT_EQ(Meter().GetTopLine(), c.topLine) << c.smooth << " " << c.scrollTime << " " << c.time;
    }

    // Line 4 is the row being sung at 5.5 s, at the middle of the view's three rows of 33 pixels.
    settings.SetSmoothScroll(false);
    EXPECT_FALSE(BoundsOf(At(5500), kSung).Intersection({0, 34, 200, 66}).IsEmpty());
    EXPECT_EQ(rig.Mouse(WM_LBUTTONDOWN, {10, 60}), Handling::Taken);
    // Moving up by 33 pixels, one row, advances the top line by one.
    rig.Mouse(WM_MOUSEMOVE, {10, 27}, MK_LBUTTON);
    rig.Mouse(WM_LBUTTONUP, {10, 27});
    At(5600);
    // The dragged position holds although the song plays on; AutoScroll then returns to the row
    // being sung.
    EXPECT_EQ(Meter().GetTopLine(), 5);
    rig.Click({NameText::AutoScroll});
    At(5700);
    EXPECT_EQ(Meter().GetTopLine(), 4);

    // Sorted the other way, line 5 is row 4, and a stopped player shows the last page, where line 0 is.
    rig.Click({NameText::SortByTagTime, ValueText::Descending});
    At(5500);
    EXPECT_EQ(Meter().GetTopLine(), 3);
    rig.sound.Block().state = PlayState::Stopped;
    rig.Draw();
    EXPECT_EQ(Meter().GetTopLine(), 7);
    EXPECT_EQ(CountPixels(rig.Draw(), kSung), 0);
}

TEST_F(LyricsMeter, SpreadsUntaggedLyricsAndSurvivesBrokenOnes) {
    settings.SetRowCount(2);
    settings.SetScrollTime(0);
    Play("first\r\nsecond\r\nthird", L".txt");
    ASSERT_EQ(Meter().GetState(), LyricsState::Loaded);
    // Untagged lines are shown, but never wiped as sung.
    EXPECT_GT(CountPixels(At(100), kWhite), 0);
    EXPECT_EQ(CountPixels(At(100), kSung), 0);

    settings.SetScrollTime(800);
    settings.SetRowCount(0);
    // These inputs strain the decoder, the header values and the timing. The third needs its
    // explicit length, because it starts with a zero byte and would otherwise be empty; the length
    // also cuts it off inside a tag. The last has tags that run backwards.
    const std::string broken[] = {
        "",
        "@TITLE=header only\r\n@OFFSET=12",
        std::string("\0\xFF\xFE[0\xD8[00:01.00", 12),
        "\xFE\xFF\xD8\x00",
        "@TIMERATIO=0\r\n[00:01.00]a",
        "@TIMERATIO=1e-300\r\n@OFFSET=2000000000\r\n[00:01.00]a[00:02.00]b",
        "[00:01.00]" + std::string(100'000, 'W'),
        "[99:99.99]a[00:00.00]b[99:99.99]",
    };
    for (const std::string& lyrics : broken) {
        Play(lyrics);
        // Draws before, within and far beyond the tagged times.
        for (const int time : {0, 1000, 1500, 2'000'000}) At(time);
        EXPECT_NE(Meter().GetState(), LyricsState::Searching);
    }
}

TEST_F(LyricsMeter, TellsItsStatesAndLetsTheUserChooseNone) {
    const std::wstring media = folder.Write(L"無\\x.mp3", "media");
    TMediaInformation::SetMediaInfo(2, 44100, L"nowhere", L"", media);
    AwaitSearch();
    EXPECT_EQ(Meter().GetState(), LyricsState::NotFound);
    EXPECT_GT(CountPixels(rig.Draw(), kWhite), 0);
    rig.Resize({150, 80});
    EXPECT_GT(CountPixels(rig.Draw(), kWhite), 0) << "drawn again after a resize";
    // With nothing loaded there is no lyrics file to give up, so this menu choice cannot be
    // clicked.
    EXPECT_ANY_THROW(rig.Click({NameText::LyricsFile, ValueText::None}));

    Play("[00:00.00]Some words");
    ASSERT_EQ(Meter().GetState(), LyricsState::Loaded);
    EXPECT_GT(CountPixels(At(100), kSung), 0);
    rig.Click({NameText::LyricsFile, ValueText::None});
    // The sum is zero only if neither sung nor inactive text is drawn, so no message appears
    // either.
    EXPECT_EQ(CountPixels(At(200), kSung) + CountPixels(At(300), kWhite), 0);
    EXPECT_EQ(Meter().GetState(), LyricsState::None);
    // A new search lifts the user's choice and finds the same file again.
    rig.Click({NameText::Search});
    AwaitSearch();
    EXPECT_EQ(Meter().GetState(), LyricsState::Loaded);
}

}  // namespace
}  // namespace sorvex::test
