/*
 * Implements the player's COM objects as thin views of one Transport. The core creates and owns a
 * controls, a settings and a media object, and hands out references to them. Getters read the
 * transport at the moment of the call, and setters write to it, so a change shows up wherever else
 * the transport is used, without any notification. The other methods of the interfaces return
 * E_NOTIMPL and leave their results untouched. The objects keep a plain reference to the
 * transport, so a client must let go of them before it is destroyed.
 */
#include "PlayerCore.h"

#include <algorithm>

namespace player {
namespace {

HRESULT Give(double* result, double value) {
    *result = value;
    return S_OK;
}

// The string is a fresh allocation that the caller has to free with SysFreeString. SysAllocString
// returns null when memory runs out, which is reported here as a failure.
HRESULT Give(BSTR* result, const std::wstring& text) {
    *result = SysAllocString(text.c_str());
    return *result ? S_OK : E_OUTOFMEMORY;
}

// One of the core's objects. None of them can be scripted.
template <class Interface>
class Part : public Interface {
public:
    // Binds the transport without owning it. The reference cannot be rebound, so a new track has
    // to be assigned into the same Transport object.
    explicit Part(Transport& transport) : transport_(transport) {}
    virtual ~Part() = default;

    // Answers for the part's own interface and its two bases, IDispatch and IUnknown. One pointer
    // serves the three, because they form a single chain of inheritance. A later version of an
    // interface, such as IWMPCore2, is refused with a null result. On success the caller owns one
    // more reference.
    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        *result = id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(Interface) ? this : nullptr;
        if (!*result) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // The count is a plain integer without interlocked access, so references must be taken and
    // released on one thread.
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        // The virtual destructor makes this destroy the derived object as well. For the core, that
        // also releases its references to the three parts.
        if (left == 0) delete this;
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

protected:
    Transport& transport_;

private:
    // Starts at 0 because a ComPtr built from a raw pointer adds its own reference, which brings a
    // new object to 1. An object that is never put into a ComPtr would not be freed by a Release.
    ULONG references_ = 0;
};

// Changes nothing but the transport. Sound and picture follow when the next frame reads the new
// state or position.
class Controls final : public Part<IWMPControls> {
public:
    using Part::Part;

    STDMETHODIMP play() override { return Enter(sorvex::PlayState::Playing); }
    // Stopping also rewinds, while pausing keeps the position, so that play goes on from there.
    STDMETHODIMP stop() override {
        transport_.position = 0;
        return Enter(sorvex::PlayState::Stopped);
    }
    STDMETHODIMP pause() override { return Enter(sorvex::PlayState::Paused); }
    STDMETHODIMP get_currentPosition(double* seconds) override { return Give(seconds, transport_.position); }
    STDMETHODIMP put_currentPosition(double seconds) override {
        // Keeps the position within the track: in a track of 180 seconds, a seek to 200 lands on
        // 180 and one to -5 lands on 0.
        transport_.position = std::clamp(seconds, 0.0, transport_.track.Duration());
        return S_OK;
    }
    // There is no playlist to move along. The request is counted, so that the owner of the
    // transport can see that it was made, and the same track starts again from 0.
    STDMETHODIMP next() override {
        ++transport_.nextRequests;
        return put_currentPosition(0);
    }

    STDMETHODIMP get_isAvailable(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP fastForward() override { return E_NOTIMPL; }
    STDMETHODIMP fastReverse() override { return E_NOTIMPL; }
    STDMETHODIMP get_currentPositionString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP previous() override { return E_NOTIMPL; }
    STDMETHODIMP currentItem(IWMPMedia**) override { return E_NOTIMPL; }
    STDMETHODIMP put_currentItem(IWMPMedia*) override { return E_NOTIMPL; }
    STDMETHODIMP get_currentMarker(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_currentMarker(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP playItem(IWMPMedia*) override { return E_NOTIMPL; }

private:
    HRESULT Enter(sorvex::PlayState state) {
        transport_.state = state;
        return S_OK;
    }
};

// Offers the playback rate alone. It is stored as given, without a range check; Speaker::Follow
// falls silent at a rate of 0 or less.
class Settings final : public Part<IWMPSettings> {
public:
    using Part::Part;

    STDMETHODIMP get_rate(double* rate) override { return Give(rate, transport_.rate); }
    STDMETHODIMP put_rate(double rate) override {
        transport_.rate = rate;
        return S_OK;
    }

    STDMETHODIMP get_isAvailable(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_autoStart(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_autoStart(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_baseURL(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_baseURL(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_defaultFrame(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_defaultFrame(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_invokeURLs(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_invokeURLs(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_mute(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_mute(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_playCount(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_playCount(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_balance(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_balance(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_volume(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_volume(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP getMode(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP setMode(BSTR, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_enableErrorDialogs(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_enableErrorDialogs(VARIANT_BOOL) override { return E_NOTIMPL; }
};

// Describes whichever track the transport holds at the time of the call. The same object therefore
// stays valid when Player::Open replaces the track, and it then answers for the new one.
class Media final : public Part<IWMPMedia> {
public:
    using Part::Part;

    STDMETHODIMP get_sourceURL(BSTR* url) override { return Give(url, transport_.track.sourceUrl); }
    STDMETHODIMP get_name(BSTR* name) override { return Give(name, transport_.track.name); }
    STDMETHODIMP get_duration(double* seconds) override { return Give(seconds, transport_.track.Duration()); }
    STDMETHODIMP getItemInfo(BSTR name, BSTR* value) override {
        const auto& items = transport_.track.itemInfo;
        // A null BSTR is a legal empty string, so it is looked up as one. Building a std::wstring
        // from a null pointer would be undefined.
        const auto found = items.find(name ? name : L"");
        // An attribute that the track lacks yields an empty string and success, so a caller cannot
        // tell it from one that is present but empty.
        return Give(value, found != items.end() ? found->second : std::wstring());
    }

    STDMETHODIMP get_isIdentical(IWMPMedia*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_name(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_imageSourceWidth(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP get_imageSourceHeight(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP get_markerCount(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP getMarkerTime(LONG, double*) override { return E_NOTIMPL; }
    STDMETHODIMP getMarkerName(LONG, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_durationString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_attributeCount(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP getAttributeName(LONG, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP setItemInfo(BSTR, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP getItemInfoByAtom(LONG, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP isMemberOf(IWMPPlaylist*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP isReadOnlyItem(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
};

// The entry point from which the effect reaches the other three objects. CopyTo adds a reference
// for the caller, who must release it.
class Core final : public Part<IWMPCore> {
public:
    using Part::Part;

    STDMETHODIMP get_URL(BSTR* url) override { return media_->get_sourceURL(url); }
    STDMETHODIMP get_controls(IWMPControls** controls) override { return controls_.CopyTo(controls); }
    STDMETHODIMP get_settings(IWMPSettings** settings) override { return settings_.CopyTo(settings); }
    STDMETHODIMP get_currentMedia(IWMPMedia** media) override { return media_.CopyTo(media); }

    STDMETHODIMP close() override { return E_NOTIMPL; }
    STDMETHODIMP put_URL(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_openState(WMPOpenState*) override { return E_NOTIMPL; }
    STDMETHODIMP get_playState(WMPPlayState*) override { return E_NOTIMPL; }
    STDMETHODIMP put_currentMedia(IWMPMedia*) override { return E_NOTIMPL; }
    STDMETHODIMP get_mediaCollection(IWMPMediaCollection**) override { return E_NOTIMPL; }
    STDMETHODIMP get_playlistCollection(IWMPPlaylistCollection**) override { return E_NOTIMPL; }
    STDMETHODIMP get_versionInfo(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP launchURL(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_network(IWMPNetwork**) override { return E_NOTIMPL; }
    STDMETHODIMP get_currentPlaylist(IWMPPlaylist**) override { return E_NOTIMPL; }
    STDMETHODIMP put_currentPlaylist(IWMPPlaylist*) override { return E_NOTIMPL; }
    STDMETHODIMP get_cdromCollection(IWMPCdromCollection**) override { return E_NOTIMPL; }
    STDMETHODIMP get_closedCaption(IWMPClosedCaption**) override { return E_NOTIMPL; }
    STDMETHODIMP get_isOnline(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Error(IWMPError**) override { return E_NOTIMPL; }
    STDMETHODIMP get_status(BSTR*) override { return E_NOTIMPL; }

private:
    // These initializers run after the base class has bound transport_, so they can pass it on.
    // The parts refer to the transport and not to the core, so there is no cycle of references,
    // and a part that a client still holds outlives the core.
    ComPtr<IWMPControls> controls_{new Controls(transport_)};
    ComPtr<IWMPSettings> settings_{new Settings(transport_)};
    ComPtr<IWMPMedia> media_{new Media(transport_)};
};

}  // namespace

ComPtr<IWMPCore> MakePlayerCore(Transport& transport) {
    // The ComPtr takes the first reference, so the caller holds the sole one and the core goes
    // when that is released.
    return ComPtr<IWMPCore>(new Core(transport));
}

}  // namespace player
