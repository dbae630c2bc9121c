/*
 * Declares the settings of a graph that draws the levels of chosen frequencies. The frequency
 * aspect adds a count, frequencies and colours to what HistoryGraphProperty holds, and the second
 * indication range supplies a lower limit that defaults to -80 dB.
 */
#pragma once

#include <vector>

#include "meters/level/GraphAspects.h"

namespace sorvex {

// Sizes the frequency and colour arrays alike, so that one index serves both.
inline constexpr int kGraphPickupCount = 10;

// The frequencies whose levels are drawn, indexed from 1.
class IPropFrequencyGraphData : public virtual Aspect {
public:
    // Returned as stored. Code that walks the arrays up to this count must keep to the indices 1
    // to 10.
    std::uint8_t GetNumberOfPickupFrequency() const { return *count_; }
    void SetNumberOfPickupFrequency(std::uint8_t count) { count_.Set(count); }
    std::uint16_t GetFrequency(int index) const { return frequencies_.Get(index); }
    void SetFrequency(int index, std::uint16_t hertz) { frequencies_.Set(index, hertz); }
    Color GetFrequencyColor(int index) const { return colors_.Get(index); }
    void SetFrequencyColor(int index, Color color) { colors_.Set(index, color); }

private:
    Setting<std::uint8_t> count_{*this, L"NumberOfPickupFrequency", 1};
    // All ten entries have a default, so raising the count shows further curves at 1000 Hz until
    // they are set.
    SettingArray<std::uint16_t> frequencies_{*this, L"Frequency", std::vector<std::uint16_t>(kGraphPickupCount, 1000),
                                             1};
    SettingArray<Color> colors_{*this, L"Color ", std::vector<Color>(kGraphPickupCount, 0x00FF00), 1};
};

class TFrequencyGraphMeterProperty final : public HistoryGraphProperty,
                                           public IPropIndication2Range,
                                           public IPropFrequencyGraphData {
public:
    static constexpr wchar_t kKindName[] = L"FrequencyGraph";

    TFrequencyGraphMeterProperty()
        : HistoryGraphProperty(L"TFrequencyGraphMeterProperty", kKindName,
                               {ColorSlot::Background, ColorSlot::Grid, ColorSlot::Scale}) {}
};

}  // namespace sorvex
