/*
 * Draws one history curve for each pickup frequency in use, by turning the spectrum byte at that
 * frequency into decibels. The flags set from the menu share the curves' zero-based index, while
 * the settings count frequencies from 1.
 */
#include "meters/level/MeterFrequencyGraph.h"

namespace sorvex {
namespace {

// The byte is stretched first, so that loud music reaches the top of the graph.
Extended ShownDecibels(std::uint8_t spectrumByte) {
    // A table value of 255 gives 0 dB and each step below it takes off 0.31875 dB, so 155 gives
    // -31.875 dB.
    constexpr Extended kDBPerStep = 0.31875L;
    return (Scale17Over16Table[spectrumByte] - 255) * kDBPerStep;
}

}  // namespace

std::vector<Color> TMeterFrequencyGraph::GetLevelColors() const {
    std::vector<Color> colors;
    for (int n = 1; n <= GetPickupCount(); ++n) colors.push_back(Settings().GetFrequencyColor(n));
    return colors;
}

void TMeterFrequencyGraph::DrawCurve(Canvas& canvas, const HistoryGraph& graph, HistoryRenderData::Curve& curve,
                                     const TLevels& levels) const {
    // While a curve is hidden, its line is not extended.
    if (hidden_[curve.level]) return;
    const int bin = FrequencyToBin(Settings().GetFrequency(curve.level + 1));
    graph.Extend(canvas, curve.line, ShownDecibels(ChannelByte(levels.TimedLevelPtr->frequency, curve.mode, bin)));
}

void TMeterFrequencyGraph::AddLevelMenus(Menu& menu) {
    Menu& pickups = menu.AddSubMenu(TSTR::Caption(CaptionText::PickupFrequencies));
    for (int i = 0; i < GetPickupCount(); ++i) {
        pickups.AddCheck(Format(L"{}Hz", Settings().GetFrequency(i + 1)), !hidden_[i],
                         [this, i](bool shown) { hidden_[i] = !shown; });
    }
}

}  // namespace sorvex
