/*
 * Keeps what is known about the current media and the player in one shared record, and converts
 * frequencies to spectrum bins by its sample rate. Current creates the record on first use. Only
 * SetMediaInfo notifies the listeners; SetAudioFormat and SetPlayerCore change the record
 * silently.
 */
#include "foundation/MediaInformation.h"

#include <algorithm>

#include "platform/Com.h"
#include "platform/ListenerList.h"

namespace sorvex {
namespace {

struct Media {
    int channels = 2;
    int sampleRate = 44100;
    std::wstring title;
    std::wstring author;
    std::wstring sourceUrl;
    ComPtr<IWMPCore> core;
    ListenerList<IMediaInformationListener> listeners;

    // The last effect object lets go of the core. One that the host never released must not be called at unload,
    // when the player's code may be gone.
    ~Media() { static_cast<void>(core.Detach()); }
};

Media& Current() {
    static Media media;
    return media;
}

}  // namespace

void TMediaInformation::SetMediaInfo(int channels, int sampleRate, std::wstring title, std::wstring author,
                                     std::wstring sourceUrl) {
    SetAudioFormat(channels, sampleRate);
    Media& media = Current();
    media.title = std::move(title);
    media.author = std::move(author);
    media.sourceUrl = std::move(sourceUrl);
    // Comes last, so that listeners who call the getters see all the new values.
    media.listeners.Notify([](IMediaInformationListener& listener) { listener.MediaInformationChanged(); });
}

void TMediaInformation::SetAudioFormat(int channels, int sampleRate) {
    Current().channels = channels;
    // A rate of 0 or less keeps the previous one, whereas the channel count is taken as it is.
    if (sampleRate > 0) Current().sampleRate = sampleRate;
}

void TMediaInformation::SetPlayerCore(IWMPCore* core) {
    Current().core = core;
}

int TMediaInformation::GetChannels() {
    return Current().channels;
}

int TMediaInformation::GetSampleRate() {
    return Current().sampleRate;
}

int TMediaInformation::GetNyquistFrequency() {
    // At least 1, so that SpectrumBinWidth is never 0 and can be divided by.
    return std::max(Current().sampleRate / 2, 1);
}

const std::wstring& TMediaInformation::GetTitle() {
    return Current().title;
}

const std::wstring& TMediaInformation::GetAuthor() {
    return Current().author;
}

const std::wstring& TMediaInformation::GetSourceURL() {
    return Current().sourceUrl;
}

IWMPCore* TMediaInformation::GetPlayerCore() {
    // A borrowed pointer, null as long as no core has been set.
    return Current().core.Get();
}

void TMediaInformation::AddListener(IMediaInformationListener& listener) {
    Current().listeners.Add(listener);
}

void TMediaInformation::RemoveListener(IMediaInformationListener& listener) {
    Current().listeners.Remove(listener);
}

Extended SpectrumBinWidth() {
    // Half the sample rate is spread over kSampleCount bins, so the width changes with the media;
    // at 44100 Hz the bins share 22050 Hz.
    return Extended(TMediaInformation::GetNyquistFrequency()) / kSampleCount;
}

int FrequencyToBin(Extended frequency) {
    // Rounds down to the bin that the frequency falls in; the range is already limited, so the
    // result can serve as an index.
    return SafeTrunc(FrequencyToFractionalBin(frequency));
}

Extended FrequencyToFractionalBin(Extended frequency) {
    // Bin 0 stands for band kFirstSpectrumBand, hence the subtraction. Frequencies below it land
    // in bin 0, and those beyond the spectrum in the last bin.
    return EnsureRangeFloat(frequency / SpectrumBinWidth() - kFirstSpectrumBand, 0, kSampleCount - 1);
}

}  // namespace sorvex
