#pragma once

#include <array>

namespace player {

inline constexpr std::array kKindNames{
    L"Peak",        L"AnalogPeak",     L"DigitalVU",   L"AnalogVU",        L"SpectrumBar",
    L"WaveScope",   L"SpectrumScope",  L"XYScope",     L"SpectrumBalance", L"CompressionalScope",
    L"Spectrogram", L"PianoRollGraph", L"PeakVUGraph", L"FrequencyGraph",  L"VUScale",
    L"VUBalance",   L"VUTiltScale",    L"TimeScale",   L"FlexibleBar",     L"Custom",
    L"Lyrics",      L"Picture",        L"Info",        L"OtherEffect",     L"Shape"};

enum class PageStyle { Opaque, Translucent };

// Stores as the first user preset a page of 1920 x 1080 with the default set of every kind, five by five.
void StoreAllKindsPage(PageStyle style);

}  // namespace player
