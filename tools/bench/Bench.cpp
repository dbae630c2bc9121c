// What a frame of each fixed preset costs, against one plain copy of the same size.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "player/Player.h"
#include "player/Settings.h"

namespace {

using namespace player;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWarmUpFrames = 40;
constexpr int kMeasuredFrames = 120;

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    GdiFlush();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Cost {
    double frameMs;
    double copyMs;
};

// Frames and copies alternate, so that both meet the same load on the machine. They come at the real player's
// pace, because how much a meter draws in a frame depends on the frame rate.
Cost Measure(Player& player) {
    Surface screen(kWidth, kHeight);
    Surface source(kWidth, kHeight);
    Surface copy(kWidth, kHeight);
    std::ranges::fill(source.Pixels(), 0x204060);
    if (!player.Play(screen, kWarmUpFrames)) throw std::runtime_error("a frame failed");

    std::vector<double> frames;
    std::vector<double> copies;
    RECT bounds = screen.Bounds();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        player.GetTransport().Advance(kFrameSeconds);
        sorvex::TimedLevel block = player.GetTransport().Levels();
        frames.push_back(Milliseconds([&] { player.Effect().Render(&block, screen.DC(), &bounds); }));
        copies.push_back(Milliseconds([&] { BitBlt(copy.DC(), 0, 0, kWidth, kHeight, source.DC(), 0, 0, SRCCOPY); }));
        Sleep(static_cast<DWORD>(std::max(kFrameSeconds * 1000 - frames.back() - copies.back(), 0.0)));
    }
    return {Median(frames), Median(copies)};
}

}  // namespace

int wmain() try {
    CoInitialize(nullptr);
    const ScratchSettings settings;
    Player player(MakeBuiltInTune());
    const auto titles = player.PresetTitles();
    std::printf("%d x %d\npreset  frame ms  copies\n", kWidth, kHeight);
    for (int preset = 0; preset < player.UserPresetIndex(1); ++preset) {
        player.SelectPreset(preset);
        const Cost cost = Measure(player);
        std::printf("%6d  %8.2f  %6.2f  %s\n", preset, cost.frameMs, cost.frameMs / cost.copyMs,
                    std::filesystem::path(titles[preset]).string().c_str());
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
