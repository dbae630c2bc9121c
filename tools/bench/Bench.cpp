// What the effect costs. A frame's time is also given in copies: plain BitBlts of the same size in the same run.
// With "--sizes" it measures 640 x 480 and 3840 x 2160 as well as 1920 x 1080; "--settings FILE" merges a .reg
// file into the settings of each measurement, so that the presets can be measured in other modes.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "AllocationCounter.h"
#include "engine/lyrics/LyricsCacheFile.h"
#include "engine/lyrics/LyricsFinder.h"
#include "engine/lyrics/LyricsNames.h"
#include "player/AllKindsPage.h"
#include "player/LentFace.h"
#include "player/Player.h"
#include "player/Settings.h"
#include "player/Usage.h"

namespace bench {
namespace {

using namespace player;
using Clock = std::chrono::steady_clock;

constexpr SIZE kFullHd{1920, 1080};
constexpr int kWarmUpFrames = 40;
constexpr int kMeasuredFrames = 100;

double MillisecondsSince(Clock::time_point start) {
    // GDI collects drawing calls in a batch for each thread. Without the flush, the clock could
    // stop before the drawing is done.
    GdiFlush();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Milliseconds(auto work) {
    const auto start = Clock::now();
    work();
    return MillisecondsSince(start);
}

// Takes a copy, so that sorting leaves the caller's order alone. The list must not be empty; with
// an even count the upper of the two middle values is returned, here the 51st of 100.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Prints a row and returns its copies. Frames and copies alternate, so that both meet the same load on the machine.
// They come at the real player's pace, because how much a meter draws in a frame depends on the frame rate.
double Measure(Player& player, SIZE size, const std::wstring& title,
               sorvex::PlayState state = sorvex::PlayState::Playing) {
    Surface screen(size.cx, size.cy);
    const Surface source(size.cx, size.cy);
    const Surface copy(size.cx, size.cy);
    std::ranges::fill(source.Pixels(), 0x204060);
    Transport& transport = player.GetTransport();
    // The warm-up runs in the playing state even when a pause is to be measured, so that the
    // meters have something to show. The state changes afterwards, and one frame outside the
    // measurement takes up the change.
    transport.state = sorvex::PlayState::Playing;
    if (!player.Play(screen, kWarmUpFrames)) throw std::runtime_error("a frame failed");
    transport.state = state;
    player.RenderFrame(screen);

    std::vector<double> frames;
    std::vector<double> copies;
    RECT bounds = screen.Bounds();
    const long allocationsBefore = AllocationCount();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        // The sound's levels are worked out before the clock starts, and Render is called
        // directly, so that the frame's time holds the effect's work and not the player's
        // analysis.
        transport.Advance(kFrameSeconds);
        sorvex::TimedLevel block = transport.Levels();
        frames.push_back(Milliseconds([&] { player.Effect().Render(&block, screen.DC(), &bounds); }));
        copies.push_back(Milliseconds([&] { BitBlt(copy.DC(), 0, 0, size.cx, size.cy, source.DC(), 0, 0, SRCCOPY); }));
        // Sleeps for what is left of the frame's time. The lower limit of zero matters: after a
        // slow frame the rest is negative, and as a DWORD it would not be a short wait.
        Sleep(static_cast<DWORD>(std::max(kFrameSeconds * 1000 - frames.back() - copies.back(), 0.0)));
    }
    // Dividing the medians keeps single slow frames from moving the result: 3 ms a frame against
    // 0.5 ms a copy gives 6 copies.
    const double ratio = Median(frames) / Median(copies);
    std::printf("%8.2f %7.2f %12.2f  %s\n", Median(frames), ratio,
                static_cast<double>(AllocationCount() - allocationsBefore) / kMeasuredFrames,
                std::filesystem::path(title).string().c_str());
    return ratio;
}

constexpr const wchar_t* kUserOnlyKinds[] = {L"VUScale", L"VUBalance", L"VUTiltScale", L"TimeScale", L"FlexibleBar",
                                             L"Picture", L"Info",      L"OtherEffect", L"Shape"};

// Four meters of the kind's default set, one position each, in the quarters of a page of 1920 x 1080.
void StoreOneKindPage(const std::wstring& kind) {
    constexpr SIZE size = kFullHd;
    const std::wstring set = L"Meter\\" + kind + L"\\0";
    StoreSetting(set, L"Channel", 0);
    StoreSetting(set, L"MaxWidth", size.cx);
    StoreSetting(set, L"MaxHeight", size.cy);
    std::wstring meters;
    for (int i = 0; i < 4; ++i) {
        // Each entry reads set@kind@left:top:width:height, joined by commas. The column is i % 2
        // and the row i / 2, so the last meter, i = 3, becomes "0@Shape@960:540:960:540" for the
        // kind Shape.
        meters += (i > 0 ? L",0@" : L"0@") + kind + L'@' + std::to_wstring(i % 2 * size.cx / 2) + L':' +
                  std::to_wstring(i / 2 * size.cy / 2) + L':' + std::to_wstring(size.cx / 2) + L':' +
                  std::to_wstring(size.cy / 2);
    }
    StoreSetting(L"Preset\\user1", L"Meters", meters);
}

void MeasurePresets(const Track& tune, SIZE size, const std::filesystem::path& changes) {
    // The scratch settings come first, so that they outlive the player, and the changes are merged
    // before the player is made, so that it starts with them.
    const ScratchSettings settings;
    if (!changes.empty()) ImportSettings(changes, &settings);
    const LentFace face;
    Player player(tune);
    // Has to follow the making of the player, which loads the library: before that there is no
    // module whose imports could be diverted.
    CountAllocationsOf(GetModuleHandleW(L"VizSorvex.dll"));
    std::printf("\n%ld x %ld\nframe ms  copies  allocations\n", size.cx, size.cy);

    // The first user preset also marks the end of the fixed ones, so the loop below measures the
    // indexes from 0 up to, but not including, this one.
    const int page = player.UserPresetIndex(1);
    const auto titles = player.PresetTitles();
    std::vector<double> ratios;
    for (int preset = 0; preset < page; ++preset) {
        player.SelectPreset(preset);
        ratios.push_back(Measure(player, size, std::to_wstring(preset) + L' ' + titles[preset]));
    }
    // The width of 16 puts these ratios under the copies column, which ends after 8 + 1 + 7
    // characters in the rows of Measure.
    std::printf("%16.2f %14s%s\n", Median(ratios), "", "median of the fixed presets");
    std::printf("%16.2f %14s%s\n", std::ranges::max(ratios), "", "slowest of them");

    // Moves to the neighbouring preset before the page is stored and back afterwards, so that the
    // second selection is a real change and meets the new settings.
    const auto showPage = [&](PageStyle style) {
        player.SelectPreset(page + 1);
        StoreAllKindsPage(style);
        player.SelectPreset(page);
    };
    // The kinds that only user presets show, each on a page of four.
    for (const wchar_t* kind : kUserOnlyKinds) {
        player.SelectPreset(page + 1);
        StoreOneKindPage(kind);
        player.SelectPreset(page);
        Measure(player, size, std::wstring(kind) + L" x 4");
    }

    showPage(PageStyle::Opaque);
    Measure(player, size, L"all 25 kinds");
    Measure(player, size, L"all 25 kinds, paused", sorvex::PlayState::Paused);
    showPage(PageStyle::Translucent);
    Measure(player, size, L"all 25 kinds, translucent");
}

// Pictures of a full screen in a folder of their own, which goes with the object.
class PictureFolder {
public:
    PictureFolder() {
        std::filesystem::create_directories(path_);
        for (const std::uint32_t color : {0x804020u, 0x206080u, 0x408020u}) {
            const Surface picture(kFullHd.cx, kFullHd.cy);
            const auto pixels = picture.Pixels();
            // The lowest six bits count from 0 to 63 along a row, which shades the blue part. None
            // of the three colours has those bits set above 0x20, so the sum stays within blue:
            // 0x20 + 63 is 0x5F.
            for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = color + static_cast<std::uint32_t>(i % 64);
            // The file is named after the colour in decimal: 0x804020 becomes 8405024.png, the
            // name that MeasureSurroundings asks for.
            picture.SavePng(path_ / (std::to_wstring(color) + L".png"));
        }
    }
    // A copy would remove the folder while the other object still uses it.
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
    ~PictureFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }

private:
    // The process id keeps two runs at the same time out of each other's folder. The path is set
    // before the constructor's body creates the folder.
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / (L"sorvex-bench" + std::to_wstring(GetCurrentProcessId()));
};

// What the effect draws besides the meters, behind one meter: each row stores its settings before the library is
// loaded anew.
void MeasureSurroundings(const Track& tune, SIZE size) {
    const ScratchSettings settings;
    const PictureFolder pictures;
    const std::wstring preset = L"Preset\\user1";
    StoreSetting(preset, L"Meters", L"0@Peak@10:10:600:60");
    std::printf("\n%ld x %ld, one meter\nframe ms  copies  allocations\n", size.cx, size.cy);
    // Makes a new player for each row, so that the library starts with what is stored by then. The
    // calls in `more` get the same player after the row is printed, for states that can only be
    // reached while it runs.
    const auto measure = [&](const std::wstring& title, auto... more) {
        Player player(tune);
        CountAllocationsOf(GetModuleHandleW(L"VizSorvex.dll"));
        player.SelectPreset(player.UserPresetIndex(1));
        Measure(player, size, title);
        (more(player), ...);
    };
    measure(L"plain background");

    StoreSetting(preset, L"PictureFile", (pictures.Path() / L"8405024.png").wstring());
    StoreSetting(preset, L"PictureDrawType", 3);
    StoreSetting(preset, L"BkGndBlendAlpha", 160);
    measure(L"picture, covering and blended");
    // A folder in place of a file turns the picture into a slide show. The drawing type and the
    // blending stored above stay in force.
    StoreSetting(preset, L"PictureFile", pictures.Path().wstring());
    StoreSetting(preset, L"SlideInterval", 1);
    measure(L"slide show, a picture a second");
    // Settings add up from row to row, so each group takes back what would show in the next: here
    // the picture, further down the information strip.
    StoreSetting(preset, L"PictureFile", L"");

    StoreSetting(L"", L"ShowInformation", 1);
    StoreSetting(L"Info", L"Format", L"%T - %A  %![playtime]/%![duration]  %![peak-lr] dB", REG_MULTI_SZ);
    measure(L"information strip, timed");
    StoreSetting(L"", L"ShowInformation", 0);

    StoreSetting(L"", L"UsePlayControl", 1);
    // The first row is measured before the mouse has moved. The message then puts the pointer in
    // the middle of the picture, and the same player is measured again.
    measure(L"play controls, hidden", [&](Player& player) {
        LRESULT result = 0;
        player.Effect().OnWindowMessage(WM_MOUSEMOVE, 0, MAKELPARAM(size.cx / 2, size.cy / 2), &result);
        Measure(player, size, L"play controls, shown");
    });
}

void MeasureStartUp(const Track& tune) {
    const ScratchSettings settings;
    const LentFace face;
    StoreAllKindsPage(PageStyle::Opaque);
    Surface screen(kFullHd.cx, kFullHd.cy);
    Track track = tune;
    // Taken when the screen and the copy of the track exist already, so that the difference
    // further down leaves both out.
    const Usage bare = Usage::Now();

    // Lives outside the timed work, because the player made there is still needed for the memory
    // and the editor.
    std::optional<Player> player;
    const double firstFrame = Milliseconds([&] {
        player.emplace(std::move(track));
        player->SelectPreset(player->UserPresetIndex(1));
        player->RenderFrame(screen);
    });
    std::printf("all 25 kinds: first frame %.0f ms after loading", firstFrame);
    // Memory is read after the warm-up, so that it includes what the effect only allocates in its
    // first frames.
    player->Play(screen, kWarmUpFrames);
    std::printf(", %.1f MB above the bare host\n",
                static_cast<double>(Usage::Now().committedBytes - bare.committedBytes) / (1 << 20));

    const auto start = Clock::now();
    // The time is printed from within the callback, which gets the editor's window, so closing the
    // editor doesn't count. A failure is reported without ending the run.
    if (!player->VisitEditor([start](HWND) { std::printf("editor open after %.0f ms\n", MillisecondsSince(start)); })) {
        std::puts("the editor did not open");
    }
}

// A library of 20,000 lyrics files in 400 folders, as the search's cache finds, stores and searches it.
void MeasureLyricsCache() {
    constexpr int kFolders = 400;
    constexpr int kFilesPerFolder = 50;
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    const std::filesystem::path root = std::filesystem::path(temporary) / L"sorvex-bench-lyrics";
    // Clears what a run that broke off may have left, since extra files would upset the count
    // checked below.
    std::filesystem::remove_all(root);
    for (int folder = 0; folder < kFolders; ++folder) {
        const std::filesystem::path path =
            root / (L"Artist " + std::to_wstring(folder)) / (L"Album " + std::to_wstring(folder));
        std::filesystem::create_directories(path);
        for (int file = 0; file < kFilesPerFolder; ++file) {
            const wchar_t* extensions[] = {L"lrc", L"txt", L"kra"};
            // Song numbers run from 0 to 19,999 without repeating. File 7 in folder 3 has the
            // number 7 * 400 + 3 and is called "107 Song 2803 of the 歌 3.txt".
            const std::wstring name = std::to_wstring(100 + file) + L" Song " +
                                      std::to_wstring(file * kFolders + folder) + L" of the 歌 " +
                                      std::to_wstring(folder) + L'.' + extensions[file % 3];
            // The files stay empty: only their names matter to the searches below.
            CloseHandle(CreateFileW((path / name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        }
    }
    const sorvex::SearchScope scope{root.wstring(), true};
    const std::wstring data = (root / L"data").wstring() + L'\\';
    // The data folder lies within the scanned root but is still empty during the walk, because the
    // cache file is only written afterwards.
    std::filesystem::create_directories(data);
    const std::wstring disregard = sorvex::MakeDisregardPattern(L" -・", L"\\(.*\\)");

    std::optional<sorvex::LyricsCache> cache;
    const double walk = Milliseconds([&] {
        cache.emplace(disregard);
        cache->Scan(scope, {});
    });
    const double save = Milliseconds([&] { sorvex::SaveLyricsCache(data, scope, *cache); });
    // The loaded cache replaces the one that was built, so the check and all searches below work
    // on what came back from the file.
    const double load = Milliseconds([&] { cache = sorvex::LoadLyricsCache(data, scope, disregard, {}); });
    if (!cache || cache->Entries().size() != kFolders * kFilesPerFolder) throw std::runtime_error("the cache is wrong");
    std::printf("\nlyrics cache of %zu files: walked and built in %.0f ms, written in %.0f ms, loaded in %.0f ms\n",
                cache->Entries().size(), walk, save, load);

    const auto search = [&](const std::wstring& title, const char* what) {
        std::size_t found = 0;
        // Building the finder is timed as well, since each new title needs its own.
        const double ms = Milliseconds([&] {
            sorvex::LyricsFinder finder(title, L"", disregard, {});
            finder.LookUp(*cache);
            found = finder.BestCandidates().size();
        });
        std::printf("%8.1f ms  search by pattern, %s (%zu candidates)\n", ms, what, found);
    };
    // 12345 is 30 * 400 + 345, so the one file meant is number 30 in folder 345.
    search(L"Song 12345 of the 歌", "one match");
    search(L"ｓｏｎｇ　１２３４５", "in full width");
    search(L"Song 1", "many matches");
    search(L"Nothing like it at all", "no match");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace bench

// The try block spans the whole function, so that an exception from any measurement ends in a
// message and the exit code 1.
int wmain(int count, wchar_t** arguments) try {
    CoInitialize(nullptr);
    bool allSizes = false;
    std::filesystem::path changes;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument = arguments[i];
        if (argument == L"--sizes") {
            allSizes = true;
        } else if (argument == L"--settings" && i + 1 < count) {
            changes = arguments[++i];
        } else {
            throw std::runtime_error("the options are --sizes and --settings FILE");
        }
    }
    const player::Track tune = player::MakeBuiltInTune();
    bench::MeasureLyricsCache();
    bench::MeasureStartUp(tune);
    bench::MeasurePresets(tune, bench::kFullHd, changes);
    bench::MeasureSurroundings(tune, bench::kFullHd);
    // The full HD presets have been measured by now, so only the other two sizes are added.
    if (allSizes) {
        bench::MeasurePresets(tune, {640, 480}, changes);
        bench::MeasurePresets(tune, {3840, 2160}, changes);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
