#pragma once

#include <memory>

#include "engine/presets/PresetManager.h"
#include "platform/Com.h"
#include "platform/GdiPlus.h"
#include "plugin/FrameRenderer.h"
#include "plugin/Identifiers.h"

namespace sorvex {

// One running instance of the effect, as the player sees it. The player may call in any order, and again from
// within a menu or a dialog.
class TVizSorvex final : public ComObject<IWMPEffects2, IVizSorvex> {
public:
    TVizSorvex();

    STDMETHODIMP QueryInterface(REFIID id, void** result) override;

    // IWMPEffects
    STDMETHODIMP Render(TimedLevel* levels, HDC dc, RECT* rect) override;
    STDMETHODIMP MediaInfo(LONG channelCount, LONG sampleRate, BSTR title) override;
    STDMETHODIMP GetCapabilities(DWORD* capabilities) override;
    STDMETHODIMP GetTitle(BSTR* title) override;
    STDMETHODIMP GetPresetTitle(LONG index, BSTR* title) override;
    STDMETHODIMP GetPresetCount(LONG* count) override;
    STDMETHODIMP SetCurrentPreset(LONG index) override;
    STDMETHODIMP GetCurrentPreset(LONG* index) override;
    STDMETHODIMP DisplayPropertyPage(HWND owner) override;
    STDMETHODIMP GoFullscreen(BOOL) override { return S_OK; }
    STDMETHODIMP RenderFullScreen(TimedLevel*) override { return S_OK; }

    // IWMPEffects2
    STDMETHODIMP SetCore(IWMPCore* core) override;
    STDMETHODIMP Create(HWND parent) override;
    STDMETHODIMP Destroy() override { return S_OK; }
    STDMETHODIMP NotifyNewMedia(IWMPMedia* media) override;
    STDMETHODIMP OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    STDMETHODIMP RenderWindowed(TimedLevel* levels, BOOL requiredRender) override;

    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

private:
    ~TVizSorvex() override;

    // Runs a method's body with the object kept alive and the floating-point mode set. An exception becomes the
    // shared value "err" and E_FAIL.
    HRESULT Guarded(auto body) noexcept;
    // The start-up that is put off until the effect is really used.
    void EnsureInitialized();

    std::unique_ptr<GdiPlusScope> gdiPlus_;  // outlives the presets' pictures
    TPresetManager presets_;
    std::unique_ptr<FrameRenderer> renderer_;
    ComPtr<IWMPCore> core_;
    HWND window_ = nullptr;
    int mediaChannels_ = 0;
    int mediaSampleRate_ = 0;
};

}  // namespace sorvex
