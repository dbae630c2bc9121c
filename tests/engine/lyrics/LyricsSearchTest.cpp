/*
 * Runs TLyricsSearch on real files in temporary folders, once through its cache and once by
 * walking the folders, and checks which candidates come back and in which order. Settings go
 * through the registry: Store writes them, MakeSearch then creates the search, and Find starts it,
 * waits and returns shortened paths. The data folder holds what outlives a search object,
 * file.cache and Corresponds.txt, and several tests destroy one search and create another to see
 * what was kept. The last tests cover the order of builds and searches, and how quickly running
 * work stops.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/lyrics/CharacterCode.h"
#include "engine/lyrics/LyricsCacheFile.h"
#include "engine/lyrics/LyricsNames.h"
#include "engine/lyrics/LyricsSearch.h"
#include "platform/Files.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

using namespace std::string_view_literals;
using Clock = std::chrono::steady_clock;

struct SearchSettings {
    std::wstring path;
    bool subFolders = true;
    std::wstring characters;
    std::wstring pattern;
    bool useCache = true;
};

// Writes all five values each time, so nothing from an earlier call shows through.
void Store(const SearchSettings& settings) {
    TRegistryEx key = SettingsKey(L"Lyrics");
    key.WriteString(L"SearchPath", settings.path);
    key.WriteInteger(L"SearchSubFolder", settings.subFolders);
    key.WriteString(L"DisregardedChars1", settings.characters);
    key.WriteString(L"DisregardedChars2", settings.pattern);
    key.WriteInteger(L"UseFileCache", settings.useCache);
}

// The lyrics files and the data folder of one test.
class LyricsSearch : public testing::Test {
protected:
    std::wstring Lyrics(const std::wstring& name, std::string_view text = "[00:01.00]la") const {
        return files_.Write(L"lyrics\\" + name, text);
    }
    std::wstring LyricsFolder() const { return files_.Path() + L"lyrics"; }
    std::wstring Media(const std::wstring& name) const { return files_.Write(L"media\\" + name, "media"); }
    const std::wstring& DataFolder() const { return data_.Path(); }

    std::unique_ptr<TLyricsSearch> MakeSearch(const SearchSettings& settings) const {
        // The settings have to be stored before Create, since the new search is expected to work
        // by them from its first request.
        Store(settings);
        return TLyricsSearch::Create(DataFolder());
    }

    // The candidates without the folder of the lyrics files, or "*" for none.
    Strings Find(TLyricsSearch& search, const LyricsRequest& request) const {
        // With wait set, the result should be there when the call returns. An empty optional means
        // that the search still runs, an empty list that it found nothing.
        search.StartLyricsSearch(request, {.force = true, .wait = true});
        const std::optional<Strings> result = search.GetResult();
        if (!result) return {L"still searching"};
        // An asterisk cannot occur in a Windows file name, so this mark is never mistaken for a
        // candidate.
        if (result->empty()) return {L"*"};
        Strings names;
        for (const std::wstring& path : *result) {
            // A path outside the test's folder stays whole, as with the chosen files on C: below.
            names.push_back(path.starts_with(files_.Path()) ? path.substr(files_.Path().size()) : path);
        }
        return names;
    }
    Strings Find(TLyricsSearch& search, const std::wstring& title, const std::wstring& sourceUrl = {}) const {
        return Find(search, {title, L"", sourceUrl});
    }

    TempFolder files_;
    // Kept apart from the lyrics, so that the cache and the list of chosen files never turn up
    // among the files searched.
    TempFolder data_;
};

TEST_F(LyricsSearch, RanksNamesAlikeThroughTheCacheAndTheWalk) {
    Lyrics(L"love.txt");
    Lyrics(L"Love Song.lrc");
    Lyrics(L"sub\\LOVE.kra");
    // The title fits this name, but the extension is not one of lyrics, so it must not appear.
    Lyrics(L"lover.doc");
    Lyrics(L"Glove.LRC");
    for (const bool useCache : {true, false}) {
        const auto search = MakeSearch({LyricsFolder(), true, {}, {}, useCache});
        // 9800 + 2, and 9800 + 90; 10 x trunc(100 x 4 / 5) + 5 + 1; 10 x trunc(100 x 4 / 9) + 5 + 1
        const Strings viaCache{L"lyrics\\love.txt", L"lyrics\\sub\\LOVE.kra", L"lyrics\\Glove.LRC",
                               L"lyrics\\Love Song.lrc"};
        // By name only: 10 x 100 + 5, 10 x 100 + 2, then as above
        const Strings viaWalk{L"lyrics\\love.txt", L"lyrics\\sub\\LOVE.kra", L"lyrics\\Glove.LRC",
                              L"lyrics\\Love Song.lrc"};
        // The share of the name that the title covers decides the lower places: 4 of the 5 letters
        // of Glove make 806 points, 4 of the 9 characters of Love Song make 446.
        EXPECT_EQ(Find(*search, L"love"), useCache ? viaCache : viaWalk);
        EXPECT_EQ(Find(*search, L"Song"), Strings{L"lyrics\\Love Song.lrc"});
        EXPECT_EQ(Find(*search, L"Nothing"), Strings{L"*"});
    }
}

TEST_F(LyricsSearch, PrefersTheFileNamedLikeTheMedia) {
    const std::wstring media = Media(L"Song.mp3");
    files_.Write(L"media\\Song.lrc", "");
    files_.Write(L"media\\Song.txt", "");
    Lyrics(L"Song.kra");
    Lyrics(L"Title.kra");
    for (const bool useCache : {true, false}) {
        const auto search = MakeSearch({LyricsFolder(), true, {}, {}, useCache});
        // The file beside the media wins over a match for the title in the search folder, .lrc
        // goes before .txt, and it is the only candidate given.
        EXPECT_EQ(Find(*search, L"Title", media), Strings{L"media\\Song.lrc"});
        // A title that is only the media's name finds the lyrics file named so.
        EXPECT_EQ(Find(*search, L"", L"file:///" + files_.Path() + L"other\\Song.wma"), Strings{L"lyrics\\Song.kra"});
        // The last part of a web address counts as a media name too and goes before the title.
        // Without such a part, as in the next line, the title decides.
        EXPECT_EQ(Find(*search, L"Title", L"http://host/Song.mp3"), Strings{L"lyrics\\Song.kra"});
        EXPECT_EQ(Find(*search, L"Title", L"http://host/"), Strings{L"lyrics\\Title.kra"});
    }
}

TEST_F(LyricsSearch, FindsWidthAndKanaVariantsInTheCache) {
    Lyrics(L"ラブソング.txt");
    Lyrics(L"ＬＯＶＥ.lrc");
    Lyrics(L"らぶ・そんぐ.kra");
    const auto cached = MakeSearch({LyricsFolder(), true, L"・"});
    // The cache compares hiragana with katakana and full width with half width as equal, and the
    // dot between the words is disregarded as the settings ask.
    EXPECT_EQ(Find(*cached, L"らぶそんぐ"), (Strings{L"lyrics\\らぶ・そんぐ.kra", L"lyrics\\ラブソング.txt"}));
    EXPECT_EQ(Find(*cached, L"love"), Strings{L"lyrics\\ＬＯＶＥ.lrc"});
    // The names come back whole from the cache file, whatever the system's code page.
    const auto reloaded = TLyricsSearch::Create(DataFolder());
    EXPECT_EQ(Find(*reloaded, L"らぶそんぐ"), (Strings{L"lyrics\\らぶ・そんぐ.kra", L"lyrics\\ラブソング.txt"}));
    const auto walked = MakeSearch({LyricsFolder(), true, L"・", {}, false});
    // The walk matches file names much as they are written, so the hiragana title misses the
    // katakana name, which only its own spelling finds.
    EXPECT_EQ(Find(*walked, L"らぶそんぐ"), Strings{L"*"});
    EXPECT_EQ(Find(*walked, L"ラブソング"), Strings{L"lyrics\\ラブソング.txt"});
}

TEST_F(LyricsSearch, DisregardsWhatItIsToldTo) {
    Lyrics(L"Blue-Sky (live).lrc");
    Lyrics(L"BlueSky.txt");
    for (const bool useCache : {true, false}) {
        // The pattern ends in an empty alternative, which matches everywhere and must neither
        // remove anything nor keep the search from ending.
        const auto search = MakeSearch({LyricsFolder(), true, L" -", L"\\(live\\)|a|", useCache});
        // "BlueSky" against "BlueSky": 1000 + 5; "BlueSky" again after "-" and "(live)" go: 1000 + 5 + 1.
        const Strings expected = useCache ? Strings{L"lyrics\\Blue-Sky (live).lrc", L"lyrics\\BlueSky.txt"}
                                          : Strings{L"lyrics\\Blue-Sky (live).lrc"};
        EXPECT_EQ(Find(*search, L"Blue Sky"), expected);
    }
    // A pattern that does not compile is left out, and the single characters still apply. These
    // are quoted inside a class, so "-" and "]" lose their special meaning there.
    EXPECT_EQ(MakeDisregardPattern(L"", L"(unclosed"), L"");
    EXPECT_EQ(MakeDisregardPattern(L"-]", L"(unclosed"), L"[\\-\\]]");
    EXPECT_EQ(MakeDisregardPattern(L"x", L"ab|cd"), L"[x]|ab|cd");
}

TEST_F(LyricsSearch, FollowsItsSettings) {
    Lyrics(L"Blue-Sky.lrc");
    const auto search = MakeSearch({LyricsFolder()});
    EXPECT_EQ(Find(*search, L"BlueSky"), Strings{L"*"});
    // The search object stays the same throughout. Saving the settings has to reach it, and Find
    // forces a new search each time so that no earlier answer is repeated.
    TLyricsSearchProperty settings;
    settings.SetDisregardedChars1(L"-");
    settings.SaveChanges();
    EXPECT_EQ(Find(*search, L"BlueSky"), Strings{L"lyrics\\Blue-Sky.lrc"});
    settings.SetSearchPath(LyricsFolder() + L"\\none");
    settings.SaveChanges();
    EXPECT_EQ(Find(*search, L"BlueSky"), Strings{L"*"});
    settings.SetSearchPath(LyricsFolder());
    settings.SetUseFileCache(false);
    settings.SaveChanges();
    EXPECT_EQ(Find(*search, L"Blue"), Strings{L"lyrics\\Blue-Sky.lrc"});
}

TEST_F(LyricsSearch, GivesTenCandidatesAtMost) {
    // Adding 10 gives twelve names of equal length, Rain 10 to Rain 21, so none of them matches
    // better than another and only the limit cuts the list.
    for (int i = 0; i < 12; ++i) Lyrics(Format(L"Rain {}.txt", i + 10));
    const auto search = MakeSearch({LyricsFolder()});
    EXPECT_EQ(Find(*search, L"rain").size(), 10u);
}

TEST_F(LyricsSearch, HostileTitlesStayInTheSearchFolders) {
    // Two levels above the search folder lyrics\x, which is just where "..\..\secret" would lead
    // if the title were used as a path.
    files_.Write(L"secret.txt", "");
    // The one file inside the search folder. It would come back if "*" or "?" acted as a wildcard,
    // or if an empty title matched everything.
    files_.Write(L"lyrics\\x\\a.txt", "");
    for (const bool useCache : {true, false}) {
        const auto search = MakeSearch({LyricsFolder() + L"\\x", true, {}, {}, useCache});
        for (const std::wstring& title :
             Strings{L"..\\..\\secret", L"../../secret", L"*", L"?", L"\\", L"C:\\", L"a\r\nb", L"\"", L"<>|", L":",
                     L"...", L"", std::wstring(400, L'a')}) {
            EXPECT_EQ(Find(*search, title), Strings{L"*"}) << title;
        }
    }
    // Each character with a meaning in a path or a mask, and the tab as well, turns into one "?".
    // Dots stay, since without a separator they lead nowhere.
    EXPECT_EQ(MakeFileMask(L"..\\a/b:c*d?e\"f<g>h|i\tj", Pattern(L"", Comparing::Loosely)),
              L"*..?a?b?c?d?e?f?g?h?i?j*");
}

TEST_F(LyricsSearch, KeepsTheChosenFileOfATitleInAFile) {
    Lyrics(L"Blue Sky.txt");
    const std::wstring file = DataFolder() + L"Corresponds.txt";
    const std::string_view unsorted =
        "z|=C:\\z.txt\r\nBLUE SKY|THEBAND=C:\\fixed.lrc\r\na=b|c=C:\\equals.kra\r\nrun|=C:\\run.exe";
    WriteFileBytes(file, unsorted);
    {
        const auto search = MakeSearch({LyricsFolder()});
        // Case does not count, and blanks in the artist are dropped, the wide one included, so
        // "The Band" meets THEBAND. The chosen path is returned although no such file was made
        // here.
        EXPECT_EQ(Find(*search, {L"Blue Sky", L"The \u3000Band", L""}), Strings{L"C:\\fixed.lrc"});
        EXPECT_EQ(Find(*search, {L"a=b", L"c", L""}), Strings{L"C:\\equals.kra"});
        // The .exe is not an extension of lyrics, so this entry is never offered, yet its line
        // survives in the file.
        EXPECT_EQ(Find(*search, {L"run", L"", L""}), Strings{L"*"});
        // The last field, false, passes over the chosen file and leaves the ordinary search to
        // answer.
        EXPECT_EQ(Find(*search, {L"Blue Sky", L"The Band", L"", false}), Strings{L"lyrics\\Blue Sky.txt"});
    }
    EXPECT_EQ(ReadFileBytes(file), unsorted) << "rewritten without a change";

    {
        const auto search = MakeSearch({LyricsFolder()});
        search->SetLyricsCorrespondence(L"a=b", L"c", L"C:\\other.txt");
        // A line break would split the entry in two, so a title with one is not stored.
        search->SetLyricsCorrespondence(L"new\nline", L"", L"C:\\x.txt");
        search->SetLyricsCorrespondence(L"Neu", L"D E", L"C:\\音楽\\歌.lrc");
    }
    const auto search = MakeSearch({LyricsFolder()});
    EXPECT_EQ(Find(*search, {L"a=b", L"c", L""}), Strings{L"C:\\other.txt"});
    EXPECT_EQ(Find(*search, {L"neu", L"DE", L""}), Strings{L"C:\\音楽\\歌.lrc"});
    EXPECT_EQ(Find(*search, {L"new\nline", L"", L""}), Strings{L"*"});
    // After a change the lines are written sorted without regard to case, and the replaced entry
    // stands only once.
    EXPECT_EQ(DecodeStoredText(ReadFileBytes(file)),
              L"a=b|c=C:\\other.txt\r\nBLUE SKY|THEBAND=C:\\fixed.lrc\r\nNeu|DE=C:\\音楽\\歌.lrc\r\n"
              L"run|=C:\\run.exe\r\nz|=C:\\z.txt\r\n");
}

TEST_F(LyricsSearch, WritesItsCacheFileAsTheFormatSays) {
    Lyrics(L"a\\Song.lrc");
    Lyrics(L"b\\c\\x.TXT");
    Lyrics(L"b\\not lyrics.doc");
    const std::wstring path = LyricsFolder() + L"\\a;" + LyricsFolder() + L"\\b;";
    const auto search = MakeSearch({path});
    search->RemakeLyricsCache({.force = true, .wait = true});

    const std::string narrowPath = EncodeStoredText(path);
    // Only folders that hold lyrics are listed: b\c is there, while b, with nothing but a .doc, is
    // not.
    const std::string folders = EncodeStoredText(LyricsFolder() + L"\\a\\\r\n" + LyricsFolder() + L"\\b\\c\\\r\n");
    std::string expected;
    // Four bytes, lowest first. The fourth is fixed at 0, which is enough for lengths below 2^24.
    const auto number = [&](std::size_t n) { expected += std::string{char(n), char(n >> 8), char(n >> 16), 0}; };
    number(narrowPath.size() + 1);
    expected += narrowPath + '\0' + '\1';
    number(folders.size());
    expected += folders;
    // A record is its size in 4 bytes, 1 byte for the extension, 4 for the folder's index and the
    // name with its 0. Song.lrc makes 4 + 1 + 4 + 9 = 18, or 0x12, and x.TXT makes 15, or 0x0F, in
    // folder 1.
    expected += "\x12\0\0\0\x01\0\0\0\0Song.lrc\0\x0F\0\0\0\0\x01\0\0\0x.TXT\0"sv;
    EXPECT_EQ(ReadFileBytes(DataFolder() + L"file.cache"), expected);

    const std::optional<LyricsCacheInfo> info = GetLyricsCacheInfo(DataFolder());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->scope, (SearchScope{path, true}));
}

TEST_F(LyricsSearch, TrustsASoundCacheFileAndWalksPastADamagedOne) {
    Lyrics(L"Song.lrc");
    Lyrics(L"Other.txt");
    const SearchScope scope{LyricsFolder(), true};
    const std::wstring file = DataFolder() + L"file.cache";
    MakeSearch({scope.path})->RemakeLyricsCache({.force = true, .wait = true});
    const std::string sound = ReadFileBytes(file);
    // Gives the number of entries, or -1 if the file is refused as a whole.
    const auto load = [&](std::string bytes) {
        WriteFileBytes(file, bytes);
        const std::optional<LyricsCache> cache = LoadLyricsCache(DataFolder(), scope, L"", {});
        return cache ? static_cast<int>(cache->Entries().size()) : -1;
    };
    const auto patched = [&](std::size_t at, std::string_view bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
    // The path's length stands at 0, the path at 4, the subfolder flag at 4 + l, the folder list's
    // length at 5 + l and the list at 9 + l. Only the low byte of each length is read, so both
    // must stay below 128.
    const std::size_t l = sound[0], l2 = sound[4 + l + 1], first = 9 + l + l2;
    // The order in which the folder gives its files is open. Song.lrc takes 18 bytes and Other.txt
    // takes 19, so the first size tells which record leads.
    const bool songFirst = sound[first] == 18;
    const std::size_t song = songFirst ? first : first + 19, name = song + 9;

    EXPECT_EQ(load(sound), 2);
    EXPECT_EQ(load(sound.substr(0, sound.size() - 1)), 1) << "a cut-off last record";
    // 16 bytes less leave 2 or 3 of the last record, not even its whole size field. A file that
    // merely ends early keeps its complete records, unlike the damaged ones below.
    EXPECT_EQ(load(sound.substr(0, sound.size() - 16)), 1);
    const struct {
        std::string bytes;
        const char* fault;
    } damaged[] = {
        {sound.substr(0, 3), "no head"},
        {patched(0, "\0\0\0\0"sv), "L of 0"},
        {patched(0, "\xFF\xFF\xFF\x7F"), "L past the end"},
        {patched(0, std::string{char(l - 1)}), "no 0 after the path"},
        {patched(5 + l, "\xFF\xFF\xFF\xFF"), "L2 past the end"},
        {patched(song, "\x0A"), "Size 10"},
        {patched(song, "\x0F\x01"), "Size 271"},
        {patched(song + 4, "\x03"), "extension 3"},
        {patched(song + 5, "\x01"), "folder 1 of 1"},
        {patched(song + 5, "\xFF\xFF\xFF\xFF"), "folder -1"},
        {patched(name + 8, "x"), "no 0 after the name"},
        {patched(name, ".\\Song.lrc"), "a folder in the name"},
        {patched(name, "Son:.lrc"), "a colon in the name"},
        {patched(name, "Song.exe"), "no lyrics extension"},
    };
    // One bad field is enough to refuse the whole file, including the other record, which is
    // intact.
    for (const auto& c : damaged) EXPECT_EQ(load(c.bytes), -1) << c.fault;

    // A damaged file is walked past and written anew.
    WriteFileBytes(file, patched(song + 4, "\x07"));
    Store({scope.path});
    // The stored scope is the one in the damaged file, so only the bad record can make the search
    // pass it by.
    auto search = TLyricsSearch::Create(DataFolder());
    EXPECT_EQ(Find(*search, L"Song").size(), 1u);
    // The search can end before the file is written, but not the build.
    search.reset();
    EXPECT_EQ(ReadFileBytes(file), sound);
    search = TLyricsSearch::Create(DataFolder());

    // A sound file of the same scope is trusted, even if the folders have changed since.
    DeleteFileW((LyricsFolder() + L"\\Song.lrc").c_str());
    EXPECT_EQ(Find(*TLyricsSearch::Create(DataFolder()), L"Song"), Strings{L"lyrics\\Song.lrc"});
    // This search was created before the deletion; the forced build has to read the folders again
    // and drop the missing file.
    search->RemakeLyricsCache({.force = true, .wait = true});
    EXPECT_EQ(Find(*search, L"Song"), Strings{L"*"});
}

TEST_F(LyricsSearch, ACacheSearchWaitsForTheBuildBeforeIt) {
    for (int i = 0; i < 300; ++i) Lyrics(Format(L"f{}\\Track {}.txt", i % 30, i));
    Lyrics(L"f7\\Wanted.lrc");
    Store({LyricsFolder()});
    const auto search = TLyricsSearch::Create(DataFolder());
    // No cache file exists yet, so the answer depends on the build that has to come first.
    search->StartLyricsSearch({L"Wanted"}, {.wait = true});
    EXPECT_EQ(search->GetResult(), Strings{LyricsFolder() + L"\\f7\\Wanted.lrc"});

    // A build stops the search that runs, and starts it again.
    search->StartLyricsSearch({L"Track 12"});
    search->RemakeLyricsCache({.force = true});
    // Polls with a limit of 20 seconds, so that a search that was not started again fails the test
    // instead of hanging it.
    const auto start = Clock::now();
    while (!search->GetResult() && Clock::now() - start < std::chrono::seconds(20)) Sleep(10);
    ASSERT_TRUE(search->GetResult());
    // Track 112 and Track 120 to 129 contain the title as well; the name that matches in full has
    // to lead.
    EXPECT_EQ(search->GetResult()->front(), LyricsFolder() + L"\\f12\\Track 12.txt");
}

TEST_F(LyricsSearch, StopsPromptly) {
    for (int i = 0; i < 400; ++i) Lyrics(Format(L"f{}\\g{}\\Track {}.txt", i % 20, i % 7, i));
    for (const bool useCache : {true, false}) {
        Store({LyricsFolder(), true, {}, {}, useCache});
        auto search = TLyricsSearch::Create(DataFolder());
        // A new request stops the running one: only the second is answered.
        search->StartLyricsSearch({L"Track 1"});
        search->StartLyricsSearch({L"Track 399"}, {.wait = true});
        // 399 % 20 is 19 and 399 % 7 is 0, which gives the folders f19 and g0.
        EXPECT_EQ(search->GetResult(), Strings{LyricsFolder() + L"\\f19\\g0\\Track 399.txt"});

        // A title without a match gives no early end, so work may well be running when the object
        // is destroyed.
        search->StartLyricsSearch({L"Nothing like it"}, {.force = true});
        if (useCache) search->RemakeLyricsCache({.force = true});
        const auto start = Clock::now();
        search.reset();
        // The time covers the destructor alone, which must break off a running search or build
        // rather than let it finish.
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    }
}

}  // namespace
}  // namespace sorvex::test
