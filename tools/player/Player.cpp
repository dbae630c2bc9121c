/*
 * Hosts the effect in this process. The constructor loads the library, creates the effect through
 * its class factory, hands it the core and opens the first track. The core and this class share
 * one transport: RenderFrame advances it and passes its levels to the effect, while the effect
 * reads and steers it through the core.
 */
#include "Player.h"

#include <array>
#include <chrono>
#include <stdexcept>

namespace player {

std::filesystem::path BuiltLibrary() {
    std::array<wchar_t, 4096> program{};
    GetModuleFileNameW(nullptr, program.data(), program.size());
    return std::filesystem::path(program.data()).parent_path().parent_path() / L"bin" / L"VizSorvex.dll";
}

// The order of the members matters here: library_ is declared first and so destroyed last, after
// effect_ has been released while its code is still loaded. That also holds when this constructor
// throws.
Player::Player(Track track, const std::filesystem::path& library) : library_(LoadLibraryW(library.c_str())) {
    void* entry = library_ ? reinterpret_cast<void*>(GetProcAddress(library_.get(), "DllGetClassObject")) : nullptr;
    if (!entry) throw std::runtime_error("VizSorvex.dll could not be loaded");
    ComPtr<IClassFactory> factory;
    if (FAILED(reinterpret_cast<LPFNGETCLASSOBJECT>(entry)(sorvex::CLSID_VizSorvex, IID_IClassFactory, &factory)) ||
        FAILED(factory->CreateInstance(nullptr, sorvex::IID_IWMPEffects2, &effect_))) {
        throw std::runtime_error("the effect could not be created");
    }
    effect_->SetCore(core_.Get());
    Open(std::move(track));
}

void Player::Open(Track track) {
    // Assigned in place, since the core's objects hold a reference to this very transport. It must
    // come before the calls below, which read the new track through the core.
    transport_ = {std::move(track)};
    ComPtr<IWMPMedia> media;
    core_->get_currentMedia(&media);
    BSTR title = nullptr;
    media->get_name(&title);
    effect_->MediaInfo(transport_.track.channels, transport_.track.sampleRate, title);
    SysFreeString(title);
    effect_->NotifyNewMedia(media.Get());
}

std::vector<std::wstring> Player::PresetTitles() const {
    std::vector<std::wstring> titles;
    LONG count = 0;
    effect_->GetPresetCount(&count);
    for (LONG i = 0; i < count; ++i) {
        BSTR title = nullptr;
        effect_->GetPresetTitle(i, &title);
        titles.emplace_back(title ? title : L"");
        SysFreeString(title);
    }
    return titles;
}

void Player::SelectPreset(int index) {
    if (FAILED(effect_->SetCurrentPreset(index)))
        throw std::runtime_error("the effect refused preset " + std::to_string(index));
}

HRESULT Player::RenderFrame(Surface& surface) {
    transport_.Advance(kFrameSeconds);
    sorvex::TimedLevel block = transport_.Levels();
    RECT bounds = surface.Bounds();
    return effect_->Render(&block, surface.DC(), &bounds);
}

bool Player::Play(Surface& surface, int frames) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool succeeded = true;
    for (int frame = 0; frame < frames; ++frame) {
        // Each frame is timed from the start rather than from the frame before, so that delays do
        // not add up: frame 30 is due at 0.5 seconds. A late frame is drawn at once.
        const double wait = frame * kFrameSeconds - std::chrono::duration<double>(Clock::now() - start).count();
        if (wait > 0) Sleep(static_cast<DWORD>(wait * 1000));
        succeeded &= SUCCEEDED(RenderFrame(surface));
    }
    return succeeded;
}

bool Player::VisitEditor(std::function<void(HWND)> whileOpen) {
    // These are static because a timer procedure is a plain function and cannot capture anything.
    // Two visits must therefore not overlap.
    static std::function<void(HWND)> visit;
    static bool visited;
    visit = std::move(whileOpen);
    visited = false;
    const TIMERPROC lookForEditor = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        const HWND editor = FindWindowW(L"TfrmSORVEXPropV3", nullptr);
        // The window is searched by class across the desktop, so the thread check keeps out an
        // editor that belongs to another process.
        if (!IsWindowVisible(editor) || GetWindowThreadProcessId(editor, nullptr) != GetCurrentThreadId()) return;
        // Stopped before the visit, which may itself pump messages and would otherwise be entered
        // again by the next tick.
        KillTimer(nullptr, timer);
        if (visit) visit(editor);
        visited = PostMessageW(editor, WM_CLOSE, 0, 0);
    };
    // The timer belongs to the thread and not to a window, so whichever message loop the thread is
    // running delivers it, even one inside the call below.
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, lookForEditor);
    const HRESULT result = effect_->DisplayPropertyPage(nullptr);
    // Covers the case in which the editor never showed and the timer is still running.
    KillTimer(nullptr, timer);
    return SUCCEEDED(result) && visited;
}

}  // namespace player
