#pragma once

#include <string>

#include "foundation/Numbers.h"
#include "platform/PlayerInterfaces.h"

namespace sorvex {

class IMediaInformationListener {
public:
    virtual void MediaInformationChanged() = 0;

protected:
    ~IMediaInformationListener() = default;
};

// What the editor's previews pretend to play. The Lyrics meter shows its sample for it.
inline constexpr wchar_t kDemoTitle[] = L"HollowMarquee";
inline constexpr wchar_t kDemoSourceUrl[] = L"@SORVEX";

// What is playing.
class TMediaInformation {
public:
    // Tells the listeners. A sample rate of 0 or less keeps the old one.
    static void SetMediaInfo(int channels, int sampleRate, std::wstring title, std::wstring author,
                             std::wstring sourceUrl);
    // These two tell nobody.
    static void SetAudioFormat(int channels, int sampleRate);
    static void SetPlayerCore(IWMPCore* core);

    static int GetChannels();
    static int GetSampleRate();
    // The top of the player's spectrum, in hertz; at least 1.
    static int GetNyquistFrequency();
    static const std::wstring& GetTitle();
    static const std::wstring& GetAuthor();
    static const std::wstring& GetSourceURL();
    // Null in the editor.
    static IWMPCore* GetPlayerCore();

    static void AddListener(IMediaInformationListener& listener);
    static void RemoveListener(IMediaInformationListener& listener);
};

// Spectrum byte 0 stands for this many bin widths.
inline constexpr int kFirstSpectrumBand = 3;

// The hertz that one spectrum byte spans.
Extended SpectrumBinWidth();
// The spectrum byte that holds a frequency: 0..1023.
int FrequencyToBin(Extended frequency);
// The same, with the fraction of the way to the next byte.
Extended FrequencyToFractionalBin(Extended frequency);

}  // namespace sorvex
