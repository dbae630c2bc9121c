#include "foundation/Playback.h"

#include <cmath>

#include "foundation/MediaInformation.h"
#include "platform/Com.h"

namespace sorvex {
namespace {

template <class Interface>
ComPtr<Interface> FromCore(HRESULT (STDMETHODCALLTYPE IWMPCore::*get)(Interface**)) {
    ComPtr<Interface> part;
    IWMPCore* core = TMediaInformation::GetPlayerCore();
    return core && SUCCEEDED((core->*get)(&part)) ? part : nullptr;
}

template <class Interface>
double Read(const ComPtr<Interface>& part, HRESULT (STDMETHODCALLTYPE Interface::*get)(double*), double neutral) {
    double value = neutral;
    return part && SUCCEEDED((part.Get()->*get)(&value)) && std::isfinite(value) ? value : neutral;
}

}  // namespace

bool Playback::HasMedia() {
    return FromCore(&IWMPCore::get_controls) && FromCore(&IWMPCore::get_currentMedia);
}

double Playback::Position() {
    return Read(FromCore(&IWMPCore::get_controls), &IWMPControls::get_currentPosition, 0);
}

void Playback::SetPosition(double seconds) {
    if (const auto controls = FromCore(&IWMPCore::get_controls)) controls->put_currentPosition(seconds);
}

double Playback::Duration() {
    return Read(FromCore(&IWMPCore::get_currentMedia), &IWMPMedia::get_duration, 0);
}

double Playback::Rate() {
    return Read(FromCore(&IWMPCore::get_settings), &IWMPSettings::get_rate, 1);
}

void Playback::SetRate(double rate) {
    if (const auto settings = FromCore(&IWMPCore::get_settings)) settings->put_rate(rate);
}

void Playback::Next() {
    if (const auto controls = FromCore(&IWMPCore::get_controls)) controls->next();
}

std::wstring Playback::ItemInfo(std::wstring_view name) {
    const auto media = FromCore(&IWMPCore::get_currentMedia);
    Bstr value;
    return media && SUCCEEDED(media->getItemInfo(Bstr(name).Get(), value.Put())) ? value.Text() : std::wstring();
}

std::wstring Playback::PlaylistName() {
    const auto playlist = FromCore(&IWMPCore::get_currentPlaylist);
    Bstr name;
    return playlist && SUCCEEDED(playlist->get_name(name.Put())) ? name.Text() : std::wstring();
}

}  // namespace sorvex
