/*
 * Runs the effect in a real window with menus. A timer and paint messages lead to DrawFrame, which
 * moves the transport on by the time that has passed, lets the speaker follow it and has the
 * effect draw its levels. Menu commands change the transport, the track or the preset, and the
 * next frame picks that up. Messages that the window does not handle itself are offered to the
 * effect before the system's default takes them.
 */
#include "PlayerWindow.h"

#include <commdlg.h>

#include <array>
#include <chrono>
#include <stdexcept>

#include "Speaker.h"

namespace player {
namespace {

using Clock = std::chrono::steady_clock;
using sorvex::PlayState;

// Preset commands are open-ended and must stay last: kFirstPreset plus the preset's index, so 103
// selects preset 3.
enum Command : UINT { kOpen = 1, kProperties, kExit, kPlayOrPause, kStop, kFirstPreset = 100 };

class PlayerWindow {
public:
    PlayerWindow(Player& player, SIZE clientSize) : player_(player) {
        const WNDCLASSW windowClass{.style = CS_DBLCLKS,
                                    .lpfnWndProc = Procedure,
                                    .hInstance = GetModuleHandleW(nullptr),
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .lpszClassName = L"SorvexStandInPlayer"};
        RegisterClassW(&windowClass);
        // The size asked for is that of the client area, so the frame, the title and the menu bar
        // are added around it.
        RECT outer{0, 0, clientSize.cx, clientSize.cy};
        AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, TRUE);
        window_ = CreateWindowW(windowClass.lpszClassName, L"Sorvex stand-in player", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                nullptr, BuildMenus(), windowClass.hInstance, nullptr);
        if (!window_) throw std::runtime_error("the window could not be created");
        // Messages sent during CreateWindowW found no object here and went to the default
        // procedure. This must be set before the effect gets the window, so that messages caused
        // by Create already reach Handle.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        player_.Effect().Create(window_);
        ShowWindow(window_, SW_SHOW);
        // A timer keeps the frames coming inside menus and dialogs, as they do in the real player.
        SetTimer(window_, 1, static_cast<UINT>(kFrameSeconds * 1000), nullptr);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<PlayerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // An exception must not unwind through the system code that calls this procedure, so it
        // ends here as a message box and the window lives on.
        try {
            return self ? self->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
        } catch (const std::exception& error) {
            MessageBoxA(window, error.what(), "Sorvex stand-in player", MB_ICONERROR);
            return 0;
        }
    }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_TIMER: DrawFrame(false); return 0;
            case WM_PAINT:
                // Nothing here calls BeginPaint, so the window has to be marked as valid by hand.
                // Otherwise the system would keep sending WM_PAINT.
                ValidateRect(window_, nullptr);
                DrawFrame(true);
                return 0;
            case WM_INITMENU: CheckCurrentPreset(); return 0;
            case WM_COMMAND: Execute(LOWORD(wParam)); return 0;
            case WM_DESTROY:
                // The effect lets go of the window while its handle is still valid.
                // PostQuitMessage then ends the loop in RunWindow.
                player_.Effect().Destroy();
                PostQuitMessage(0);
                return 0;
        }
        LRESULT result = 0;
        // Compared with S_OK itself, because SUCCEEDED would also count S_FALSE as taken.
        const bool taken = player_.Effect().OnWindowMessage(message, wParam, lParam, &result) == S_OK;
        return taken ? result : DefWindowProcW(window_, message, wParam, lParam);
    }

    HMENU BuildMenus() {
        const HMENU bar = CreateMenu();
        const auto addMenu = [bar](const wchar_t* title) {
            const HMENU menu = CreatePopupMenu();
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title);
            return menu;
        };
        const HMENU file = addMenu(L"&File");
        AppendMenuW(file, 0, kOpen, L"&Open...");
        AppendMenuW(file, 0, kProperties, L"&Properties...");
        AppendMenuW(file, 0, kExit, L"E&xit");
        const HMENU play = addMenu(L"&Play");
        AppendMenuW(play, 0, kPlayOrPause, L"&Play or pause");
        AppendMenuW(play, 0, kStop, L"&Stop");
        presets_ = addMenu(L"P&resets");
        UINT command = kFirstPreset;
        // The items are added in the order of the presets, so an item's position equals the
        // preset's index. CheckCurrentPreset and Execute both rely on that.
        for (const std::wstring& title : player_.PresetTitles()) AppendMenuW(presets_, 0, command++, title.c_str());
        return bar;
    }

    void CheckCurrentPreset() {
        LONG current = 0;
        player_.Effect().GetCurrentPreset(&current);
        CheckMenuRadioItem(presets_, 0, GetMenuItemCount(presets_) - 1, current, MF_BYPOSITION);
    }

    void Execute(UINT command) {
        Transport& transport = player_.GetTransport();
        switch (command) {
            case kOpen: return OpenFile();
            case kProperties:
                if (FAILED(player_.Effect().DisplayPropertyPage(window_)))
                    throw std::runtime_error("the settings editor could not be opened");
                return;
            case kExit: DestroyWindow(window_); return;
            case kPlayOrPause:
                // Starts from stopped as well as from paused; the position tells whether that
                // means the beginning or the point of the pause.
                transport.state = transport.state == PlayState::Playing ? PlayState::Paused : PlayState::Playing;
                return;
            case kStop:
                transport.state = PlayState::Stopped;
                transport.position = 0;
                return;
            default: player_.SelectPreset(static_cast<int>(command - kFirstPreset));
        }
    }

    void OpenFile() {
        std::array<wchar_t, 4096> path{};
        OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                             .hwndOwner = window_,
                             .lpstrFilter = L"WAV files\0*.wav\0",
                             .lpstrFile = path.data(),
                             .nMaxFile = path.size(),
                             .Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR};
        if (!GetOpenFileNameW(&dialog)) return;
        // Loaded before anything is changed, so that an exception from a bad file leaves the
        // present track playing.
        Track track = LoadWav(path.data());
        // The sound device reads straight from the old track's samples, which Open is about to
        // replace.
        speaker_.Stop();
        player_.Open(std::move(track));
    }

    void DrawFrame(bool required) {
        const auto now = Clock::now();
        Transport& transport = player_.GetTransport();
        // Advances by real time since the last frame, whether a timer or a paint asked for it, so
        // extra paints do not speed up the track.
        transport.Advance(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
        speaker_.Follow(transport);
        sorvex::TimedLevel block = transport.Levels();
        player_.Effect().RenderWindowed(&block, required);
    }

    Player& player_;
    Speaker speaker_;
    HWND window_ = nullptr;
    HMENU presets_ = nullptr;
    Clock::time_point lastFrame_ = Clock::now();
};

}  // namespace

void RunWindow(Player& player, SIZE clientSize) {
    PlayerWindow window(player, clientSize);
    // GetMessageW returns 0 for WM_QUIT and -1 for an error, and either one ends the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace player
