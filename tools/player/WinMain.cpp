// The stand-in player: hosts VizSorvex.dll in a window, or writes a picture of it.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>

#include "PlayerWindow.h"
#include "Settings.h"

namespace player {
namespace {

// The defaults named here are repeated in Options, so change both together.
constexpr char kUsage[] = R"(Options:
  --preset N       the preset to show: its index from 0, or user1 to user15 (default 0)
  --size WxH       the size of the picture (default 800x450)
  --wav FILE       plays a PCM WAV file instead of the built-in tune
  --tone HZ        plays a steady tone at -6 dB instead
  --settings FILE  merges a .reg file first; with --png, into settings that are thrown away afterwards
  --png FILE       opens no window, but writes the last frame to FILE
  --frames N       the number of frames before that picture, at 60 a second (default 125)
  --end STATE      'paused' or 'stopped' for the last 10 of those frames
Switches that begin with a slash, such as /SORVEX_DEBUG, are left to the effect.
)";

// An empty path or a tone of 0 means that the option was not given.
struct Options {
    std::wstring preset = L"0";
    SIZE size{800, 450};
    std::filesystem::path wav;
    double tone = 0;
    std::filesystem::path settings;
    std::filesystem::path png;
    int frames = 125;
    sorvex::PlayState end = sorvex::PlayState::Playing;
};

// Signs and blanks are refused along with letters. Eight digits are at most 99999999, which fits
// an int, so stoi cannot overflow.
int ToCount(const std::wstring& text) {
    if (text.empty() || text.size() > 8 || text.find_first_not_of(L"0123456789") != text.npos) {
        throw std::runtime_error("an option needs a whole number; see --help");
    }
    return std::stoi(text);
}

// Reads pairs of name and value. If an option is repeated, the last one counts.
Options ParseOptions(std::span<wchar_t*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring_view name = arguments[i];
        // Such a switch has no value, so it must be skipped before the index moves on to one.
        if (name.starts_with(L'/')) continue;
        if (++i == arguments.size()) throw std::runtime_error("an option lacks its value; see --help");
        const std::wstring value = arguments[i];
        if (name == L"--preset") {
            options.preset = value;
        } else if (const std::size_t x = value.find(L'x'); name == L"--size" && x != value.npos) {
            // A size without an x does not get here but ends in the error below.
            options.size = {ToCount(value.substr(0, x)), ToCount(value.substr(x + 1))};
        } else if (name == L"--wav") {
            options.wav = value;
        } else if (name == L"--tone") {
            options.tone = ToCount(value);
        } else if (name == L"--settings") {
            options.settings = value;
        } else if (name == L"--png") {
            options.png = value;
        } else if (name == L"--frames") {
            options.frames = ToCount(value);
        } else if (name == L"--end" && (value == L"paused" || value == L"stopped")) {
            options.end = value == L"paused" ? sorvex::PlayState::Paused : sorvex::PlayState::Stopped;
        } else {
            throw std::runtime_error("unknown option or value; see --help");
        }
    }
    return options;
}

// A WAV file takes precedence over a tone. The amplitude of 0.5 is the -6 dB that the usage text
// promises.
Track ChooseTrack(const Options& options) {
    if (!options.wav.empty()) return LoadWav(options.wav);
    return options.tone > 0 ? MakeTone(options.tone, 0.5, 0.5) : MakeBuiltInTune();
}

// "user3" asks the player for the index of user preset 3, while "3" is itself the index.
int PresetIndex(const Player& player, const std::wstring& preset) {
    return preset.starts_with(L"user") ? player.UserPresetIndex(ToCount(preset.substr(4))) : ToCount(preset);
}

void WritePicture(Player& player, const Options& options) {
    Surface surface(options.size.cx, options.size.cy);
    // With 125 frames, 115 are played and 10 follow in the end state. With 6, all of them are
    // drawn in the end state.
    const int ending = std::min(options.frames, 10);
    bool succeeded = player.Play(surface, options.frames - ending);
    player.GetTransport().state = options.end;
    // Unlike &&, this plays the remaining frames even after a failure, so there is still a picture
    // to look at.
    succeeded &= player.Play(surface, ending);
    surface.SavePng(options.png);
    std::printf("wrote %s\n", options.png.string().c_str());
    // Thrown only after the picture is saved; it makes the program return 1.
    if (!succeeded) throw std::runtime_error("a frame failed");
}

// The settings are merged before the player is created. The scratch settings are declared first
// and so destroyed last, which keeps them in place for the player's whole life.
void Run(const Options& options) {
    std::optional<ScratchSettings> scratch;
    if (!options.settings.empty()) {
        // Scratch settings are used only when a picture is written. With a window, the import gets
        // a null pointer instead, and the merged settings stay.
        if (!options.png.empty()) scratch.emplace();
        ImportSettings(options.settings, scratch ? &*scratch : nullptr);
    }
    Player player(ChooseTrack(options));
    player.SelectPreset(PresetIndex(player, options.preset));
    options.png.empty() ? RunWindow(player, options.size) : WritePicture(player, options);
}

}  // namespace
}  // namespace player

int wmain(int count, wchar_t** values) {
    const auto arguments = std::span(values, count).subspan(1);
    // Looked for before parsing, which would reject --help as an option without a value. fputs
    // returns a negative number on failure, so success gives exit code 0.
    if (std::ranges::count(arguments, std::wstring_view(L"--help")) > 0) return std::fputs(player::kUsage, stdout) < 0;
    try {
        // COM is set up per thread, so this has to run on the thread that hosts the effect, and
        // before it.
        CoInitialize(nullptr);
        player::Run(player::ParseOptions(arguments));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "player: %s\n", error.what());
        return 1;
    }
}
