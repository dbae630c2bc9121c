/*
 * Extends a peak curve and a VU curve from the measured levels. The curve's level number is read
 * as a DisplayLevel, which picks the color, the value and the menu flag that shows it.
 */
#include "meters/level/MeterPeakVUGraph.h"

namespace sorvex {

// In the order of DisplayLevel.
std::vector<Color> TMeterPeakVUGraph::GetLevelColors() const {
    return {GetColor(ColorSlot::Peak), GetColor(ColorSlot::VU)};
}

void TMeterPeakVUGraph::DrawCurve(Canvas& canvas, const HistoryGraph& graph, HistoryRenderData::Curve& curve,
                                  const TLevels& levels) const {
    const DisplayLevel level{curve.level};
    if (!Settings().GetDisplayLevels().Has(level)) return;
    const TChannelLevelsDB& db = levels.DB[LevelsIndex(curve.mode)];
    // When both channels share one graph, the right channel's curves are marked so that the graph
    // can treat them apart from the left's.
    const bool liesOnLeft = GetChannelMode() == ChannelMode::Mixed && curve.mode == ChannelMode::Right;
    graph.Extend(canvas, curve.line, level == DisplayLevel::Peak ? db.PeakDB : db.RMSDB[GetSensitivity()], liesOnLeft);
}

void TMeterPeakVUGraph::AddLevelMenus(Menu& menu) {
    Property& settings = Settings();
    AddVUSensitivityMenu(menu, settings);
    Menu& values = menu.AddSubMenu(TSTR::Caption(CaptionText::ValuesShown));
    for (const DisplayLevel level : {DisplayLevel::Peak, DisplayLevel::VU}) {
        const auto isShown = [level](const Property& from) { return from.GetDisplayLevels().Has(level); };
        const auto show = [level](Property& to, bool on) {
            // The flags are stored as one set, so a copy is changed and written back whole, which
            // keeps the other level's flag.
            DisplayLevels shown = to.GetDisplayLevels();
            shown.Set(level, on);
            to.SetDisplayLevels(shown);
        };
        AddToggleItem(values, TextAfter(NameText::PeakValue, level), Stored(settings, isShown, show));
    }
}

VUSensitivity TMeterPeakVUGraph::GetSensitivity() const {
    // Bit 7 of the stored byte is dropped, because the rest serves as an index into RMSDB: 0x82
    // gives 2.
    return VUSensitivity{LowSevenBits(static_cast<std::uint8_t>(Settings().GetVUSensitivity()))};
}

}  // namespace sorvex
