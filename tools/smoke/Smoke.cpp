// A short run of a registered build: every preset, a page of all kinds, and the editor.
// It leaves a picture of each in the folder that it is given.

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "player/AllKindsPage.h"
#include "player/LentFace.h"
#include "player/Player.h"
#include "player/Settings.h"

namespace smoke {
namespace {

using namespace player;

constexpr int kPresetCount = 31;
constexpr int kFrames = 10;  // the measured frame rate takes effect with the 11th

class Checks {
public:
    void Expect(bool passed, const std::string& what) {
        ++(passed ? passed_ : failed_);
        if (!passed) std::printf("failed: %s\n", what.c_str());
    }

    bool Report() const {
        std::printf("%d passed, %d failed\n", passed_, failed_);
        return failed_ == 0;
    }

private:
    int passed_ = 0;
    int failed_ = 0;
};

// The library is loaded anew for each picture, so that none depends on the machine's speed.
bool DrawsSomething(const Track& tune, int preset, SIZE size, const std::filesystem::path& picture) {
    Player player(tune);
    Surface surface(size.cx, size.cy);
    player.SelectPreset(preset);
    bool succeeded = true;
    for (int i = 0; i < kFrames; ++i) succeeded &= SUCCEEDED(player.RenderFrame(surface));
    surface.SavePng(picture);
    return succeeded &&
           std::ranges::any_of(surface.Pixels(), [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
}

bool IsRegistered() {
    ComPtr<IUnknown> effect;
    return SUCCEEDED(
        CoCreateInstance(sorvex::CLSID_VizSorvex, nullptr, CLSCTX_INPROC_SERVER, sorvex::IID_IWMPEffects2, &effect));
}

bool Run(const std::filesystem::path& folder) {
    Checks checks;
    const ScratchSettings settings;
    const LentFace face;
    std::filesystem::create_directories(folder);
    const Track tune = MakeBuiltInTune();
    for (int preset = 0; preset < kPresetCount; ++preset) {
        const std::string name = "preset" + std::to_string(preset);
        checks.Expect(DrawsSomething(tune, preset, {640, 360}, folder / (name + ".png")), name);
    }

    StoreAllKindsPage(PageStyle::Translucent);
    const int page = Player(tune).UserPresetIndex(1);
    checks.Expect(DrawsSomething(tune, page, {1920, 1080}, folder / "all-kinds.png"), "the page of all kinds");
    checks.Expect(Player(tune).VisitEditor(), "the editor");
    checks.Expect(IsRegistered(), "creation through COM");
    return checks.Report();
}

}  // namespace
}  // namespace smoke

int wmain(int count, wchar_t** arguments) try {
    if (count != 2) throw std::runtime_error("name a folder for the pictures");
    CoInitialize(nullptr);
    return smoke::Run(arguments[1]) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "smoke: %s\n", error.what());
    return 1;
}
