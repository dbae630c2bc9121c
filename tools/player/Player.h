#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayerCore.h"
#include "Surface.h"

namespace player {

inline constexpr double kFrameSeconds = 1.0 / 60;

// The effect's library in the bin folder of the build that this program belongs to.
std::filesystem::path BuiltLibrary();

// Hosts the effect as the real player does: loads its library, makes the object through the class factory, and
// gives it a core and a track.
class Player {
public:
    explicit Player(Track track, const std::filesystem::path& library = BuiltLibrary());
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    sorvex::IWMPEffects2& Effect() const { return *effect_.Get(); }
    Transport& GetTransport() { return transport_; }

    void Open(Track track);
    std::vector<std::wstring> PresetTitles() const;
    // User presets are numbered from 1 to 15, and come last.
    int UserPresetIndex(int number) const { return static_cast<int>(PresetTitles().size()) - 16 + number; }
    // Throws when the effect refuses.
    void SelectPreset(int index);

    // Advances by one frame's time and has the effect draw.
    HRESULT RenderFrame(Surface& surface);
    // That many frames at the real player's pace, which the effect measures. Tells whether all succeeded.
    bool Play(Surface& surface, int frames);

    // Opens the settings editor by the properties command, runs `whileOpen` once its window shows, and closes it.
    // Tells whether all that happened.
    bool VisitEditor(std::function<void(HWND)> whileOpen = {});

private:
    struct Unload {
        void operator()(HMODULE library) const { FreeLibrary(library); }
    };

    std::unique_ptr<HINSTANCE__, Unload> library_;
    Transport transport_;
    ComPtr<IWMPCore> core_ = MakePlayerCore(transport_);
    ComPtr<sorvex::IWMPEffects2> effect_;
};

}  // namespace player
