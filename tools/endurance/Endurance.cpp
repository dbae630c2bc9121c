// Runs the real libraries for a long time and fails if the process grows. The argument is the number of frames.

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "player/AllKindsPage.h"
#include "player/LentFace.h"
#include "player/Player.h"
#include "player/Settings.h"
#include "player/Usage.h"

namespace endurance {
namespace {

using namespace player;

constexpr int kFramesPerScene = 10;
constexpr int kScenesPerPreset = 2;

// Heaps and the system's caches wander by this much without any leak.
constexpr std::int64_t kHeapTolerance = 96 << 10;
constexpr std::int64_t kCommitTolerance = 8 << 20;
// What each load and unload of both libraries leaves behind of the statically linked C++ runtime: the threading
// library makes its static mutexes on first use and never frees them (x64: 21 of 24 bytes in a library that
// does nothing, a few more in ours). A library without that runtime, loaded as often, leaves nothing.
constexpr std::int64_t kRuntimeBytesPerLoad = 1280;

// One effect, put through every preset with something changing every few frames.
class Workout {
public:
    explicit Workout(const Track& tune) : tune_(tune), player_(tune) {}

    int FramesPerRound() const { return presetCount_ * kScenesPerPreset * kFramesPerScene; }

    // Ends in the state in which it began, so that what the process holds can be compared.
    void RunRound() {
        for (int preset = presetCount_ - 1; preset >= 0; --preset) {
            player_.SelectPreset(preset);
            for (int scene = 0; scene < kScenesPerPreset; ++scene) {
                ChangeSomething();
                Show(1 + Pick(1000), 1 + Pick(600));
            }
        }
        player_.SelectPreset(presetCount_ - 1);
        Show(100, 100);
    }

private:
    int Pick(int count) { return static_cast<int>(random_() % count); }

    void Show(int width, int height) {
        Surface surface(width, height);
        for (int i = 0; i < kFramesPerScene; ++i) {
            player_.Effect().OnWindowMessage(WM_MOUSEMOVE, 0, MAKELPARAM(Pick(width), height / 2), nullptr);
            if (FAILED(player_.RenderFrame(surface))) throw std::runtime_error("a frame failed");
        }
    }

    void ChangeSomething() {
        switch (Pick(4)) {
            case 0: return ChangeMedia();
            case 1: return ChangeMeters();
            case 2: return ChangeGlobalSettings();
            default: player_.GetTransport().state = static_cast<sorvex::PlayState>(std::min(Pick(4), 2));
        }
    }

    void ChangeMedia() {
        Track track = tune_;
        track.name = L"Track " + std::to_wstring(Pick(1000));
        track.sampleRate = Pick(2) ? 22050 : 48000;
        track.channels = 1 + Pick(2);
        player_.Open(std::move(track));
    }

    void ChangeMeters() {
        for (const std::wstring kind : kKindNames) {
            const std::wstring key = L"Meter\\" + kind + L"\\0";
            for (const auto* option : {L"ShowFrame", L"ShowScale", L"ColorPattern", L"DisplayType"})
                StoreSetting(key, option, Pick(2));
            StoreSetting(key, L"Channel", Pick(2) ? 7 : 0);
            StoreSetting(key, L"Transparency", Pick(5));
            AnnounceSave(L'T' + kind + L"MeterProperty", L"0");
        }
    }

    void ChangeGlobalSettings() {
        for (const auto* option : {L"ShowInformation", L"UseMargin", L"UsePlayControl"})
            StoreSetting({}, option, Pick(2));
        StoreSetting({}, L"Margin Left", Pick(30));
        AnnounceSave(L"TSorvexInformation", {});
    }

    const Track& tune_;
    Player player_;
    const int presetCount_ = static_cast<int>(player_.PresetTitles().size());
    std::minstd_rand random_;
};

// The real player has the common controls and their kin loaded for good. Wine's leak when they are unloaded.
void PinSystemLibraries(HWND) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    MODULEENTRY32W library{sizeof library};
    for (BOOL more = Module32FirstW(snapshot, &library); more; more = Module32NextW(snapshot, &library)) {
        if (std::wstring_view(library.szModule).starts_with(L"VizSorvex")) continue;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, library.szExePath, &library.hModule);
    }
    CloseHandle(snapshot);
}

void LoadBothLibraries(const Track& tune) {
    Player player(tune);
    Surface surface(1920, 1080);
    player.SelectPreset(player.UserPresetIndex(1));
    if (FAILED(player.RenderFrame(surface)) || !player.VisitEditor(PinSystemLibraries))
        throw std::runtime_error("a library failed");
}

// Does the work a few times to fill the system's caches, then `count` times more. Tells whether nothing grew
// beyond what each repetition may leave.
bool StaysLevel(const char* what, int count, auto work, std::int64_t heapBytesEach = 0) {
    constexpr int kWarmUps = 3;
    for (int i = 0; i < kWarmUps; ++i) work();
    const Usage before = Usage::Now();
    for (int i = 0; i < count; ++i) work();
    const Usage after = Usage::Now();

    const Usage growth{after.gdiObjects - before.gdiObjects,
                       after.handles - before.handles,
                       after.threads - before.threads,
                       after.tlsSlots - before.tlsSlots,
                       after.windows - before.windows,
                       after.heapBytes - before.heapBytes,
                       after.committedBytes - before.committedBytes};
    const bool level =
        std::max({growth.gdiObjects, growth.handles, growth.threads, growth.tlsSlots, growth.windows}) <= 0 &&
        growth.heapBytes <= kHeapTolerance + count * heapBytesEach && growth.committedBytes <= kCommitTolerance;
    std::printf(
        "%s, %d times: GDI objects %+d, handles %+d, threads %+d, TLS slots %+d, windows %+d, heap %+lld bytes, "
        "committed %+lld KB: "
        "%s\n",
        what, count, growth.gdiObjects, growth.handles, growth.threads, growth.tlsSlots, growth.windows,
        growth.heapBytes, growth.committedBytes >> 10, level ? "level" : "GROWING");
    return level;
}

bool Run(int frames) {
    const ScratchSettings settings;
    const LentFace face;
    StoreAllKindsPage(PageStyle::Translucent);
    StoreSetting(L"Info", L"Format", L"%T", REG_MULTI_SZ);
    const Track tune = MakeBuiltInTune();

    bool level = true;
    {
        Workout workout(tune);
        const std::string round = "a round of " + std::to_string(workout.FramesPerRound()) + " frames";
        level = StaysLevel(round.c_str(), frames / workout.FramesPerRound() + 1, [&] { workout.RunRound(); });
    }
    return StaysLevel(
               "loading and unloading both libraries", std::max(frames / 1000, 5), [&] { LoadBothLibraries(tune); },
               kRuntimeBytesPerLoad) &&
           level;
}

}  // namespace
}  // namespace endurance

int wmain(int count, wchar_t** arguments) try {
    CoInitialize(nullptr);
    return endurance::Run(count > 1 ? std::stoi(arguments[1]) : 100'000) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "endurance: %s\n", error.what());
    return 1;
}
