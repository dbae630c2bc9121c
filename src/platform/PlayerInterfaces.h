#pragma once

// What passes between the player and a visualization.

#include <windows.h>

#include <ole2.h>
#include <wmp.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace sorvex {

enum class PlayState : std::int32_t { Stopped, Paused, Playing };

inline constexpr int kSampleCount = 1024;
using ChannelBytes = std::array<std::uint8_t, kSampleCount>;

// One frame of sound; index 0 is the left channel.
struct TimedLevel {
    std::array<ChannelBytes, 2>
        frequency;                         // byte i stands for (i + 3) / 1024 of the Nyquist frequency; 255 spans 80 dB
    std::array<ChannelBytes, 2> waveform;  // 128 is the zero line
    PlayState state;
    alignas(8) std::int64_t timeStamp;  // in units of 100 ns
};
static_assert(sizeof(TimedLevel) == 4112);
static_assert(offsetof(TimedLevel, waveform) == 2048);
static_assert(offsetof(TimedLevel, state) == 4096);
static_assert(offsetof(TimedLevel, timeStamp) == 4104);

inline constexpr DWORD kEffectCanGoFullScreen = 1;
inline constexpr DWORD kEffectHasPropertyPage = 2;

struct IWMPEffects : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Render(TimedLevel* levels, HDC dc, RECT* rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE MediaInfo(LONG channelCount, LONG sampleRate, BSTR title) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCapabilities(DWORD* capabilities) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTitle(BSTR* title) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPresetTitle(LONG index, BSTR* title) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPresetCount(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCurrentPreset(LONG index) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPreset(LONG* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE DisplayPropertyPage(HWND owner) = 0;
    virtual HRESULT STDMETHODCALLTYPE GoFullscreen(BOOL fullScreen) = 0;
    virtual HRESULT STDMETHODCALLTYPE RenderFullScreen(TimedLevel* levels) = 0;
};

struct IWMPEffects2 : IWMPEffects {
    virtual HRESULT STDMETHODCALLTYPE SetCore(IWMPCore* core) = 0;
    virtual HRESULT STDMETHODCALLTYPE Create(HWND parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE Destroy() = 0;
    virtual HRESULT STDMETHODCALLTYPE NotifyNewMedia(IWMPMedia* media) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE RenderWindowed(TimedLevel* levels, BOOL requiredRender) = 0;
};

inline constexpr IID IID_IWMPEffects{0xD3984C13, 0xC3CB, 0x48E2, {0x8B, 0xE5, 0x51, 0x68, 0x34, 0x0B, 0x4F, 0x35}};
inline constexpr IID IID_IWMPEffects2{0x695386EC, 0xAA3C, 0x4618, {0xA5, 0xE1, 0xDD, 0x9A, 0x8B, 0x98, 0x76, 0x32}};
inline constexpr CLSID CLSID_VizSorvex{0xEECB75BC, 0xB604, 0x4D06, {0xBB, 0x56, 0x49, 0xD7, 0x33, 0x6B, 0x32, 0x76}};

}  // namespace sorvex
