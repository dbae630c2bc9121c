/*
 * Connects the effect to Windows Media Player: the player hands in levels and a device context,
 * and the current preset is drawn with them. Work that may throw runs inside Guarded, while the
 * simple getters answer directly. The costly set-up waits in EnsureInitialized, which frames,
 * reported formats and preset changes call before they use the renderer. Windowed drawing needs
 * Create and SetCore first. Scripting calls are answered from the module's own type library, and a
 * count of live instances decides when the shared player core is let go.
 */
#include "plugin/VizSorvex.h"

#include <algorithm>

#include "ResourceIds.h"
#include "foundation/PlayerWindows.h"
#include "foundation/SorvexInformation.h"
#include "platform/FloatingPoint.h"
#include "platform/Module.h"
#include "plugin/Launchers.h"
#include "plugin/Register.h"

namespace sorvex {
namespace {

constinit int liveObjects = 0;

// Beyond these a rectangle is refused: its sides and the bitmaps behind them could not be computed or allocated.
constexpr LONG kFarthestCoordinate = 1 << 27;
constexpr LONG kLargestRenderExtent = 16384;

bool IsDrawable(const RECT& rect) {
    const auto within = [](LONG coordinate) {
        return coordinate >= -kFarthestCoordinate && coordinate <= kFarthestCoordinate;
    };
    // The order matters: the sides are subtracted only after the four coordinates are known to be
    // within 2^27 of zero, so a difference is at most 2^28 and fits a LONG. With left =
    // -2147483648 and right = 1 the subtraction would overflow, but the first test has already
    // refused it. An empty or inverted rectangle passes.
    return within(rect.left) && within(rect.top) && within(rect.right) && within(rect.bottom) &&
           rect.right - rect.left <= kLargestRenderExtent && rect.bottom - rect.top <= kLargestRenderExtent;
}

// type_identity_t keeps the value out of deduction, so T comes from the pointer alone: in
// Give(title, nullptr) T is BSTR, and the nullptr converts to it.
template <class T>
HRESULT Give(T* result, std::type_identity_t<T> value) {
    if (!result) return E_POINTER;
    *result = value;
    return S_OK;
}

}  // namespace

TVizSorvex::TVizSorvex() {
    TMediaInformation::SetAudioFormat(2, 44100);
    ++liveObjects;
}

TVizSorvex::~TVizSorvex() {
    // The core is shared between instances. With two alive, the first destructor brings the count
    // to 1 and leaves the core in place for the other.
    if (--liveObjects == 0) TMediaInformation::SetPlayerCore(nullptr);
}

HRESULT TVizSorvex::Guarded(auto body) noexcept {
    // A message loop run by the body may let the player release the object. This reference puts
    // the destructor off until the body is through; being declared first, it is also given up
    // last, after the floating-point mode is restored.
    const ComPtr<IWMPEffects2> keepAlive(this);
    const FloatingPointScope floatingPoint;
    return Guard<HRESULT>(E_FAIL, body, TSorvexInformation::ReportError);
}

void TVizSorvex::EnsureInitialized() {
    if (renderer_) return;
    // Held locally until the rest has succeeded. If a later step throws, GDI+ is closed again and
    // renderer_ stays null, so the next call starts anew; a set renderer_ is the mark of a
    // finished start-up.
    auto gdiPlus = std::make_unique<GdiPlusScope>();
    MigrateSettings();
    renderer_ = std::make_unique<FrameRenderer>();
    gdiPlus_ = std::move(gdiPlus);
}

STDMETHODIMP TVizSorvex::QueryInterface(REFIID id, void** result) {
    // COM tells objects apart by their IUnknown pointer, and this class has two bases that could
    // supply one. IUnknown must therefore be answered through the same base each time.
    if (id == IID_IUnknown || id == IID_IWMPEffects || id == IID_IWMPEffects2) {
        return Answer(static_cast<IWMPEffects2*>(this), result);
    }
    return Answer(id == IID_IDispatch || id == IID_IVizSorvex ? static_cast<IVizSorvex*>(this) : nullptr, result);
}

STDMETHODIMP TVizSorvex::Render(TimedLevel* levels, HDC dc, RECT* rect) {
    return Guarded([&] {
        EnsureInitialized();
        TCustomPreset* preset = presets_.GetCurrentPreset();
        if (!preset || !levels || !rect || !IsDrawable(*rect)) return E_FAIL;
        renderer_->Render(*preset, *levels, dc, Rect::From(*rect));
        return S_OK;
    });
}

STDMETHODIMP TVizSorvex::RenderWindowed(TimedLevel* levels, BOOL requiredRender) {
    if (!window_ || !core_) return S_OK;
    const WindowDC dc(window_);
    RECT client;
    if (!dc.Handle() || !GetClientRect(window_, &client)) return E_FAIL;
    // Before the first frame there is no renderer yet; the Render call below creates it.
    if (requiredRender && renderer_) renderer_->RequestRedraw();
    // A failed frame is recorded as "err"; the player is not told.
    Render(levels, dc.Handle(), &client);
    return S_OK;
}

STDMETHODIMP TVizSorvex::MediaInfo(LONG channelCount, LONG sampleRate, BSTR) {
    // A zero leaves the format of an earlier call in place.
    if (channelCount == 0 || sampleRate == 0) return S_OK;
    return Guarded([&] {
        // The meters learn of these with the next NotifyNewMedia.
        mediaChannels_ = channelCount;
        mediaSampleRate_ = sampleRate;
        EnsureInitialized();
        return S_OK;
    });
}

STDMETHODIMP TVizSorvex::GetCapabilities(DWORD* capabilities) {
    return Give(capabilities, kEffectCanGoFullScreen | kEffectHasPropertyPage);
}

STDMETHODIMP TVizSorvex::GetTitle(BSTR* title) {
    // Storing null first means that the caller finds no stray pointer when the body below throws.
    if (FAILED(Give(title, nullptr))) return E_POINTER;
    return Guarded([&] {
        const UINT id = GetSystemDefaultLangID() == LANG_JAPANESE ? IDS_TITLE_JAPANESE : IDS_TITLE;
        // Detach hands the string over to the caller, who frees it.
        return Give(title, Bstr(LoadResourceString(id)).Detach());
    });
}

STDMETHODIMP TVizSorvex::GetPresetTitle(LONG index, BSTR* title) {
    if (FAILED(Give(title, nullptr))) return E_POINTER;
    return Guarded([&] {
        const TCustomPreset* preset = presets_.GetPreset(index);
        return preset ? Give(title, Bstr(preset->GetDisplayName()).Detach()) : E_FAIL;
    });
}

STDMETHODIMP TVizSorvex::GetPresetCount(LONG* count) {
    return Give(count, presets_.GetCount());
}

STDMETHODIMP TVizSorvex::SetCurrentPreset(LONG index) {
    if (!presets_.GetPreset(index)) return E_FAIL;
    return Guarded([&] {
        // Must come first, as the next line uses renderer_ without a test.
        EnsureInitialized();
        renderer_->RequestRedraw();
        presets_.SelectPreset(index);
        return S_OK;
    });
}

STDMETHODIMP TVizSorvex::GetCurrentPreset(LONG* index) {
    return Give(index, presets_.GetCurrentIndex());
}

STDMETHODIMP TVizSorvex::DisplayPropertyPage(HWND owner) {
    return Guarded([&] { return ShowPropertyEditor(owner) ? S_OK : E_FAIL; });
}

STDMETHODIMP TVizSorvex::SetCore(IWMPCore* core) {
    if (!core) return S_OK;
    core_ = core;
    TMediaInformation::SetPlayerCore(core);
    return S_OK;
}

STDMETHODIMP TVizSorvex::Create(HWND parent) {
    return Guarded([&] {
        window_ = parent;
        TWMPWindowFuncitons::AddPlayerWindow(parent);
        return S_OK;
    });
}

STDMETHODIMP TVizSorvex::NotifyNewMedia(IWMPMedia* media) {
    if (!media) return S_FALSE;
    return Guarded([&] {
        // A repeated section belongs to the track before, so it ends even if reading the new
        // track's details fails. This method does not start the effect up, hence the test.
        if (renderer_) renderer_->Controls().EndABRepeat();
        Bstr name;
        Bstr author;
        Bstr url;
        ThrowIfFailed(media->get_name(name.Put()), L"IWMPMedia::get_name");
        ThrowIfFailed(media->getItemInfo(Bstr(L"Author").Get(), author.Put()), L"IWMPMedia::getItemInfo");
        ThrowIfFailed(media->get_sourceURL(url.Put()), L"IWMPMedia::get_sourceURL");
        // A count reported through MediaInfo wins; while none has come, mediaChannels_ is 0 and
        // the shared count is passed back unchanged.
        const int channels = mediaChannels_ != 0 ? mediaChannels_ : TMediaInformation::GetChannels();
        TMediaInformation::SetMediaInfo(channels, mediaSampleRate_, name.Text(), author.Text(), url.Text());
        return S_OK;
    });
}

STDMETHODIMP TVizSorvex::OnWindowMessage(UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return Guarded([&] {
        TCustomPreset* preset = presets_.GetCurrentPreset();
        if (!preset) return E_FAIL;
        WindowMessage message{id, wParam, lParam};
        if (id == WM_LBUTTONDBLCLK && preset->IsMode(PresetMode::Play) && preset->GetMeterCount() == 0) {
            OpenHelpFile();
            return S_OK;
        }
        if (const auto answer = renderer_->Controls().HandleMessage(message, *preset)) return *answer;
        const Handling handling = preset->HandleMessage(message);
        // A null result is allowed: Give then stores nothing, and its E_POINTER is dropped.
        Give(result, message.result);
        return handling == Handling::Taken ? S_OK : S_FALSE;
    });
}

STDMETHODIMP TVizSorvex::GetTypeInfoCount(UINT* count) {
    return Give(count, 1);
}

STDMETHODIMP TVizSorvex::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (FAILED(Give(info, nullptr))) return E_POINTER;
    if (index != 0) return DISP_E_BADINDEX;
    return Guarded([&] { return LoadOwnTypeLibrary()->GetTypeInfoOfGuid(IID_IVizSorvex, info); });
}

STDMETHODIMP TVizSorvex::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    // The type library's own answer reads them unchecked.
    if (!names || !ids || std::any_of(names, names + count, [](LPOLESTR name) { return !name; })) return E_POINTER;
    ComPtr<ITypeInfo> info;
    const HRESULT found = GetTypeInfo(0, locale, &info);
    return SUCCEEDED(found) ? info->GetIDsOfNames(names, count, ids) : found;
}

STDMETHODIMP TVizSorvex::Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                EXCEPINFO* exception, UINT* badArgument) {
    if (!arguments) return E_POINTER;
    ComPtr<ITypeInfo> info;
    const HRESULT found = GetTypeInfo(0, locale, &info);
    if (FAILED(found)) return found;
    // The cast is needed because the parameter is an untyped pointer and the object has two
    // vtables. The type info calls through the one it describes, so passing the IWMPEffects2 part
    // would run the wrong methods.
    return info->Invoke(static_cast<IVizSorvex*>(this), id, flags, arguments, result, exception, badArgument);
}

}  // namespace sorvex
