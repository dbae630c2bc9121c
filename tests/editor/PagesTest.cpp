/*
 * Puts property objects on the editor's pages and checks both directions: what the pages show of
 * the objects, and what a click, a keystroke or a changed row writes back. Tests that need no
 * window build rows into the fixture's list and change them there. The others show objects on a
 * page inside a test window, find the child controls by window class and send them real input. The
 * page belongs to the fixture and outlives objects declared within a test, so such a test ends by
 * showing an empty list. The free functions and the preview classes are tested without the
 * fixture.
 */
#include <gtest/gtest.h>

#include "Driving.h"
#include "editor/controllers/About.h"
#include "editor/controllers/Controllers.h"
#include "editor/pages/LyricsSearchFrame.h"
#include "editor/pages/MeterPreview.h"
#include "editor/pages/PeakLevelsFrame.h"
#include "editor/pages/PresetEntries.h"
#include "editor/pages/PropertyPage.h"
#include "engine/meter/MeterFactory.h"
#include "engine/presets/PresetProperty.h"
#include "foundation/Library.h"
#include "meters/level/PeakMeterProperty.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// The fixture is itself the page's editor services, so the two peak sets it lists are also the
// objects the tests edit. Member order matters: the page is built from the stage and destroyed
// before the stage and the peak sets.
class Page : public testing::Test, IEditorServices {
protected:
    Page() {
        // This flag outlives a test and some tests turn it off, so it is set again here before
        // each one.
        ExtraSettingsVisible = true;
        // The keys become the ids in preset entries: first_ is "0@Peak" and second_ is "1@Peak".
        first_.LoadFromKey(L"0");
        second_.LoadFromKey(L"1");
        page_.SetBounds(stage_.ClientRect());
    }

    void Show(std::vector<Aspect*> objects) { page_.SetObjects(objects); }
    std::vector<HWND> Controls(const wchar_t* className) { return ShownControls(stage_.Handle(), className); }

    // Null when the objects have no such row.
    TValueInfo* RowOf(std::vector<Aspect*> objects, NameText caption) {
        // The rows go into the shared list, so a pointer returned earlier should not be used after
        // the next call.
        BuildRows(objects, rows_);
        const auto found = std::ranges::find(rows_.VisibleRows(), TSTR::Name(caption), &TValueInfo::Caption);
        return found != rows_.VisibleRows().end() ? *found : nullptr;
    }

    TPeakMeterProperty first_;
    TPeakMeterProperty second_;
    TValueInfoList rows_;
    Stage stage_;
    TPropertyPage page_{stage_, *this};

private:
    std::vector<TMeterProperty*> ListMeterProperties() override { return {&first_, &second_}; }
    std::wstring GetGroupPrefix(const TMeterProperty&) override { return {}; }
    void PreviewMeterProperty(TMeterProperty*) override {}
    void SelectPropertyNode(const TMeterProperty&) override {}
};

TEST_F(Page, OptionAndColourRowsAreThoseThatAllObjectsShare) {
    TInformationProperty strip;
    EXPECT_FALSE(RowOf({&first_, &strip}, NameText::ShowScale));
    EXPECT_FALSE(RowOf({&first_, &strip}, NameText::Segment1Color));

    // One object now differs from the other two. The row then has an empty value, and building it
    // must not write to the objects. Setting the row gives them one common value.
    strip.SetBoolValue(Option::ShowFrame, false);
    TValueInfo* frame = RowOf({&first_, &second_, &strip}, NameText::ShowFrame);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->Value().IsEmpty());
    EXPECT_FALSE(first_.IsModified());
    frame->SetAsBoolean(false);
    EXPECT_FALSE(first_.GetBoolValue(Option::ShowFrame) || second_.GetBoolValue(Option::ShowFrame));

    RowOf({&first_, &strip}, NameText::BackgroundColor)->SetValue(kRed);
    EXPECT_EQ(std::pair(first_.GetColor(ColorSlot::Background), strip.GetColor(ColorSlot::Background)),
              std::pair(kRed, kRed));

    TUserPresetProperty preset;
    for (const bool extended : {false, true}) {
        // The flag is read while rows are built, so RowOf has to run again after it changes.
        ExtraSettingsVisible = extended;
        EXPECT_EQ(RowOf({&preset}, NameText::SnapSideColor) != nullptr, extended);
        EXPECT_EQ(RowOf({&preset}, NameText::ForceResizing) != nullptr, extended);
    }
    TAboutProperty about(nullptr);
    // No controller fits both a preset and the about page, and an empty selection gets none
    // either, rather than those that would fit anything.
    EXPECT_TRUE(ControllersFor(std::vector<Aspect*>{&preset, &about}).empty());
    EXPECT_TRUE(ControllersFor({}).empty());
}

TEST_F(Page, AboutSurvivesAModuleWithoutVersionAndABadPlayingTime) {
    TAboutProperty about(nullptr);  // the test program has no version block
    BuildRows(std::vector<Aspect*>{&about}, rows_);
    ASSERT_EQ(rows_.Items().size(), 10u);
    EXPECT_EQ(rows_.Items()[1].ValueText(), L"-");
    EXPECT_TRUE(rows_.Items()[8].IsOpenable() && rows_.Items()[9].IsOpenable());

    // The time is in days: 1.5 days are 36 hours, and 307 of a day's 86400 seconds are 5 minutes
    // and 7 seconds. Zero, negative, NaN and infinite times come out as zero.
    EXPECT_EQ(FormatPlayingTime(1.5 + 307.0 / 86400), L"36 hours 5 min 7 sec");
    for (const double days : {0.0, -2.5, std::nan(""), HUGE_VAL})
        EXPECT_EQ(FormatPlayingTime(days), L"0 hours 0 min 0 sec");
}

TEST_F(Page, TheFormatMemoStartsEmptyForSeveralObjectsAndThenOverwritesAll) {
    TInformationProperty a, b;
    a.SetFormat(L"one\r\ntwo");
    Show({&a});
    EXPECT_EQ(TextOf(Controls(L"Edit").back()), L"one\r\ntwo");
    // With two objects the memo shows no text, and merely showing it must leave the stored format
    // alone. The first typed character then replaces the format of both, so the joined result is
    // "xx" and nothing of the old two lines is left.
    Show({&a, &b});
    EXPECT_EQ(a.GetFormat(), L"one\r\ntwo");
    SendMessageW(Controls(L"Edit").back(), WM_CHAR, L'x', 0);
    EXPECT_EQ(a.GetFormat() + b.GetFormat(), L"xx");
    // Takes a and b off the page before they go out of scope.
    Show({});
}

TEST(LyricsFolders, AreQuotedWhereTheyHoldABlankOrASemicolon) {
    struct Case {
        const wchar_t* path;
        const wchar_t* folder;
        bool adding;
        const wchar_t* result;
    };
    // Without adding, the chosen folder replaces the path; with adding, it follows after a
    // semicolon. A path of blanks counts as empty, so no semicolon leads the result. A quote
    // inside a folder name is doubled within the outer quotes.
    for (const auto& [path, folder, adding, result] : {
             Case{L"C:\\Old", L"C:\\New", false, L"C:\\New"},
             Case{L"C:\\Old", L"C:\\My Lyrics", true, L"C:\\Old;\"C:\\My Lyrics\""},
             Case{L"C:\\Old", L"C:\\a;b", false, L"\"C:\\a;b\""},
             Case{L"  ", L"C:\\New", true, L"C:\\New"},
             Case{L"", L"C:\\say \"hi\"", true, L"\"C:\\say \"\"hi\"\"\""},
         }) {
        EXPECT_EQ(WithChosenFolder(path, folder, adding), result) << folder;
    }
    // The fields are year, month, weekday, day, hour, minute, second and millisecond, so 3 is the
    // month and 9 the day. In the pattern MM stands for the month and NN for the minutes.
    EXPECT_EQ(FormatDateTime(L"YYYY/MM/DD HH:NN:SS", {2024, 3, 0, 9, 7, 5, 4, 0}), L"2024/03/09 07:05:04");
}

TEST_F(Page, TheLyricsCacheBoxSaysWhetherTheCacheFitsAndBuildsIt) {
    const TempFolder data, lyrics;
    lyrics.Write(L"Song.lrc", "[00:01.00]la");
    // The data folder is static, so it is cleared at the end; otherwise later tests would inherit
    // the path of a deleted temporary folder.
    TfrLyricsSearch::dataFolder = data.Path();
    TLyricsSearchProperty settings;
    // Looks the box up by the start of its caption on each call, because the rest of the text is
    // what changes. The result is empty if there is no such box.
    const auto caption = [&] {
        for (HWND child = GetWindow(page_.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (TextOf(child).starts_with(TSTR::Caption(CaptionText::FileCache))) return TextOf(child);
        }
        return std::wstring();
    };
    const std::wstring notCreated = L"ファイルキャッシュ <未作成>";

    // Without a cache file even an empty search path is not current.
    Show({&settings});
    EXPECT_EQ(caption(), notCreated);
    // The path is set on the object and not typed, yet the build has to use it and the edit box
    // has to show it afterwards.
    settings.SetSearchPath(lyrics.Path());
    Press(ShownControl(stage_.Handle(), L"Button", TSTR::Caption(CaptionText::BuildCache)));
    // The caption holds the time of creation, so only its beginning up to the century can be
    // compared.
    EXPECT_TRUE(caption().starts_with(L"ファイルキャッシュ <作成日:20")) << caption();
    EXPECT_EQ(TextOf(ShownControls(stage_.Handle(), L"Edit").back()), lyrics.Path());

    // A cache built with the other subfolder setting no longer fits. The row changed here is not
    // the page's own, so the page must learn of the change from the object.
    RowOf({&settings}, NameText::SearchSubFolder)->SetValue(!settings.GetSearchSubFolder());
    EXPECT_EQ(caption(), notCreated);

    TValueInfo* rebuild = RowOf({&settings}, NameText::RebuildAtEveryStart);
    ASSERT_TRUE(rebuild->IsEnabled());
    // Searches the rows already built instead of calling RowOf, which would build them again and
    // leave the rebuild pointer stale.
    std::ranges::find(rows_.VisibleRows(), TSTR::Name(NameText::FileCache), &TValueInfo::Caption)[0]->SetValue(false);
    EXPECT_FALSE(rebuild->IsEnabled());
    Show({});
    TfrLyricsSearch::dataFolder.clear();
}

TEST(PeakLevels, PushTheirNeighboursAsideUpToTheEnds) {
    // Raising level 4 to -5 pushes the levels above it up in steps of 1: -4, -3, -2, -1, then 0,
    // where they pile up. The levels below already lie under it and stay.
    EXPECT_EQ(WithSegmentLevel(kDefaultPeakSegments, 4, -5),
              (PeakLevels{-999, -40, -30, -20, -5, -4, -3, -2, -1, 0, 0, 0, 0, 0}));
    // Lowering it to -38.5 pushes level 3 from -20 to -39.5. Level 2 would land on -40.5 but stops
    // at -40, and level 0 keeps its -999.
    EXPECT_EQ(WithSegmentLevel(kDefaultPeakSegments, 4, -38.5),
              (PeakLevels{-999, -40, -40, -39.5, -38.5, -10, -8, -6, -4, -3, -2, -1, -0.5, 0}));
}

TEST_F(Page, ALevelBoxWritesOnlyWhatWasTyped) {
    second_.SetSegment(2, -33);
    Show({&first_, &second_});
    const std::vector<HWND> boxes = Controls(L"Edit");
    ASSERT_EQ(boxes.size(), 14u);
    // The sets disagree on level 2, which the box shows as 0; they agree on -0.5 for level 12.
    EXPECT_EQ(TextOf(boxes[2]) + TextOf(boxes[12]), L"0-0.5");

    // Passing through the boxes must write nothing, least of all the 0 that only stands for a
    // disagreement. A lone minus is no number, so leaving that box brings back -20.
    for (const int segment : {1, 2, 3}) SetFocus(boxes[segment]);
    Type(boxes[3], L"-");
    SetFocus(boxes[4]);
    EXPECT_EQ(TextOf(boxes[3]), L"-20");
    EXPECT_FALSE(first_.IsModified());

    Type(boxes[4], L"12.5");
    // Leaving box 4 commits 12.5 as -12.5. Level 2 entered that write as the 0 shown and was
    // pushed to one below level 3: -20 - 1 = -21. The up key cannot raise the last level above 0.
    SetFocus(boxes[13]);
    PressKey(boxes[13], VK_UP);
    EXPECT_EQ((std::array{second_.GetSegment(2), second_.GetSegment(4), second_.GetSegment(13)}),
              (std::array<Extended, 3>{-21, -12.5, 0}));

    ExtraSettingsVisible = false;
    Show({&first_});
    EXPECT_TRUE(Controls(L"Edit").empty());
}

TEST_F(Page, PresetEntriesKeepTheirPlacesThroughMovesAndDeletions) {
    const std::vector<TMeterProperty*> sets{&first_, &second_};
    // The entry for set 7 is dropped at once because no such set is listed. Index 1 is therefore
    // the plain "0@Peak", and its deletion leaves the placed entry and "1@Peak".
    PresetEntries entries({L"0@Peak@1:2:3:4", L"7@Peak", L"0@Peak", L"1@Peak"}, sets, false);
    entries.Select(std::array{1});
    entries.Delete();
    entries.Add(first_);
    entries.Select(std::array{1, 2});
    entries.MoveUp();
    // The selected pair is already at the top after the first move, so the second must not swap
    // the two.
    entries.MoveUp();
    EXPECT_EQ(entries.ToMeters(), (Strings{L"1@Peak", L"0@Peak", L"0@Peak@1:2:3:4"}));
    entries.Select(std::array{0});
    entries.MoveDown();
    EXPECT_EQ(entries.ToMeters(), (Strings{L"0@Peak", L"1@Peak", L"0@Peak@1:2:3:4"}));
    for (int i = 0; i < 300; ++i) entries.Add(first_);
    EXPECT_EQ(entries.All().size(), 200u);

    // A fixed preset holds one entry: adding replaces it, and it cannot be deleted.
    PresetEntries fixed({L"0@Peak"}, sets, true);
    fixed.Add(second_);
    fixed.Select(std::array{0});
    EXPECT_EQ(fixed.ToMeters(), Strings{L"1@Peak"});
    EXPECT_FALSE(fixed.CanDelete());
}

TEST_F(Page, SeveralUserPresetsShareAListOnlyAfterARealChange) {
    TUserPresetProperty a, b;
    a.SetMeters({L"0@Peak"});
    Show({&a, &b});
    const std::vector<HWND> lists = Controls(WC_LISTVIEWW);
    ASSERT_EQ(lists.size(), 2u);
    // The presets differ, so the common list starts empty and the delete key finds nothing to
    // remove from a.
    PressKey(lists[0], VK_DELETE);
    EXPECT_EQ(a.GetMeters(), Strings{L"0@Peak"});

    // Item 1 of the second list is second_, in the order in which the fixture lists its sets.
    // Moving it over writes the new list to both presets.
    ListView_SetItemState(lists[1], 1, LVIS_SELECTED, LVIS_SELECTED);
    Press(ShownControl(stage_.Handle(), L"Button", L"<"));
    EXPECT_EQ(a.GetMetersCommaText() + L" " + b.GetMetersCommaText(), L"1@Peak 1@Peak");

    TFixedPresetProperty fixed;
    fixed.LoadFromKey(L"Peak");
    Show({&a, &fixed});
    EXPECT_TRUE(Controls(WC_LISTVIEWW).empty());
    Show({});
}

TEST(Preview, SoundPlaysForTwentyFourSecondsAndStopsInSilence) {
    PreviewSound sound;
    for (int frame = 0; frame < 480; ++frame) sound.GenerateFrame();
    // Time runs from 10,000,000 in steps of 500,000 a frame, so 480 frames end at 250,000,000. In
    // units of 100 ns that is 24 seconds. Frame 481 returns to the start and frame 482 gives
    // 10,500,000.
    EXPECT_EQ(sound.Block().timeStamp, 250'000'000);
    EXPECT_GT(std::ranges::max(sound.Block().frequency[kRight]), 100);
    EXPECT_GT(std::ranges::max(sound.Block().waveform[kRight]), 128);
    for (int frame = 0; frame < 2; ++frame) sound.GenerateFrame();
    EXPECT_EQ(sound.Block().timeStamp, 10'500'000);

    // Stopping rewinds to the start. Silence is 0 in the spectrum but 128, the middle of the byte
    // range, in the waveform.
    sound.TogglePlaying();
    sound.GenerateFrame();
    EXPECT_EQ(sound.Block().timeStamp, 10'000'000);
    EXPECT_EQ(std::ranges::count(sound.Block().frequency[kLeft], 0), kSampleCount);
    EXPECT_EQ(std::ranges::count(sound.Block().waveform[kLeft], 128), kSampleCount);
}

TEST(Preview, HoldsAPeakForOneFurtherFrame) {
    LevelAnalyzer analyzer(PeakRule::Preview);
    Sound sound;
    TLevels levels;
    for (const int peak : {100, 50, 40}) {
        sound.SetLevels(peak, 1);
        analyzer.AnalyzeLevels(sound.Block(), levels);
    }
    // The held peaks are 100, 100 and 50: the 50 of the second frame is hidden by the hold, and
    // the 40 of the third by the 50. On the right, level 1 of 128 is 20 * log10(1/128), about
    // -42.14 dB.
    EXPECT_DOUBLE_EQ(levels.Linear[kLeft].PeakAverage, (100 + 100 + 50) / 3.0);
    EXPECT_DOUBLE_EQ(levels.DB[kRight].PeakDB, -42.14419939295737);
}

TEST(Preview, SpreadsPositionsEvenlyAndFollowsTheSettings) {
    Stage stage;
    const auto set =
        std::dynamic_pointer_cast<TPeakMeterProperty>(TMeterPropertyCache::AcquireMeterProperty(L"Peak", L"0"));
    {
        TfrPreviewMeter preview(stage);
        preview.SetBounds({0, 0, 600, 100});
        preview.SetProperty(set.get());
        // Giving the same set again must leave a working preview. The two changes after it are
        // made on the set alone, and the preview has to follow them.
        preview.SetProperty(set.get());
        set->SetChannel(ChannelMode::Independent);
        set->SetMaxSize({150, 40});

        const TCustomMeter& meter = *TCustomMeter::GetLiveMeters().front();
        const Rect left = meter.GetDisplayPosition(0).GetBoundsRect();
        const Rect right = meter.GetDisplayPosition(1).GetBoundsRect();
        ASSERT_GT(left.Width(), 100);
        // Two displays leave three equal gaps. With a width of 150 each gap would be (600 - 300) /
        // 3 = 100.
        EXPECT_EQ(left.left, (600 - 2 * left.Width()) / 3);
        EXPECT_EQ(right.left - left.right, left.left);
        EXPECT_EQ(right.top, (100 - right.Height()) / 2);
    }
    // The inner scope has destroyed the preview, and the shared levels must no longer point into
    // its sound block.
    EXPECT_EQ(TLevelsData::GetLevels().TimedLevelPtr, nullptr);
}

}  // namespace
}  // namespace sorvex::test
