/*
 * Provides the frame of a meter that plots levels over time, leaving a derived kind to supply the
 * colours, the drawing of a curve and its own menus. Layout paints the graph and creates the
 * curves with their starting points; each later frame lets the graph step and extends the curves
 * only if it did. Dragging writes the lower limit back to the settings, from which the next layout
 * takes its scale.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "meters/common/DraggableMeter.h"
#include "meters/common/ScopeMenus.h"
#include "meters/level/HistoryGraph.h"

namespace sorvex {

struct HistoryRenderData {
    struct Curve {
        int level;  // which of the kind's levels
        ChannelMode mode;
        HistoryLine line;
    };

    HistoryGraph graph;
    std::vector<Curve> curves;  // in drawing order
};

// A kind that draws the recent past of a few levels, whether the player plays or has stopped. Dragging with Shift
// moves its lower limit.
template <std::derived_from<HistoryGraphProperty> PropertyClass>
class HistoryGraphMeter : public DraggableMeter<PropertyClass, HistoryRenderData> {
public:
    using DraggableMeter<PropertyClass, HistoryRenderData>::DraggableMeter;

protected:
    // One for each level.
    virtual std::vector<Color> GetLevelColors() const = 0;
    // Called once per curve for each step of the graph, not for each frame. It has to extend the
    // curve's line every time, since the line's remembered rows must keep pace with the scrolling.
    virtual void DrawCurve(Canvas& canvas, const HistoryGraph& graph, HistoryRenderData::Curve& curve,
                           const TLevels& levels) const = 0;
    virtual void AddLevelMenus(Menu& menu) = 0;

private:
    static constexpr int kPixelsPerDraggedDB = 5;

    void LayOutChannel(const Channel& channel, HistoryRenderData& data) final {
        const PropertyClass& settings = this->Settings();
        // The graph has to be laid out before any curve is made, because NewLine takes its
        // starting row from the plot.
        data.graph.LayOut(channel.canvas, channel.rect, settings, settings.GetLowerLimitInUse(),
                          this->GetBackgroundColor());

        const ChannelMode mode = this->GetChannelMode();
        if (!kCurveChannels.Has(mode)) return;
        // Curves are appended, so the list must be empty here; InitRenderData sees to that by
        // resetting the data. Later levels are drawn over earlier ones.
        for (int level = 0; const Color left : GetLevelColors()) {
            for (int i = 0; i < CurveCount(mode); ++i) {
                const ChannelMode shown = ModeOfCurve(mode, channel.index, i);
                // The colour from GetLevelColors serves every mode but Right, whose colour is
                // derived from it.
                const Color color = shown == ChannelMode::Right ? RightChannelColor(settings, mode, left) : left;
                data.curves.push_back({level, shown, data.graph.NewLine(color)});
            }
            ++level;
        }
    }

    void DrawChannel(const Channel& channel, HistoryRenderData& data, const TLevels& levels) final {
        if (!data.graph.Step(channel.canvas, this->Settings())) return;
        for (HistoryRenderData::Curve& curve : data.curves) DrawCurve(channel.canvas, data.graph, curve, levels);
    }

    void AddMenuItems(Menu& menu) final {
        PropertyClass& settings = this->Settings();
        AddScrollDirectionMenu(menu, settings);
        AddLevelMenus(menu);
        AddLabelFontMenu(menu, settings);
        AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame});
        AddChannelMenu(menu, settings);
    }

    bool BeginDrag(Point windowPoint) final {
        dragStartY_ = windowPoint.y;
        // Starting from the limit in use means that a stored value of 0 or more drags from the
        // default instead.
        dragStartLimit_ = this->Settings().GetLowerLimitInUse();
        return true;
    }

    Handling DragTo(const WindowMessage& move) final {
        if (!move.IsShiftDown()) return Handling::PassedOn;
        // Counting from the start of the drag keeps the remainders of the division from adding up.
        // From -40, moving 23 pixels down gives -40 + 23 / 5 = -36; moving up widens the range.
        const int limit = dragStartLimit_ + (move.MousePoint().y - dragStartY_) / kPixelsPerDraggedDB;
        this->Settings().SetIndicationLowerLimit(
            static_cast<std::int8_t>(std::clamp(limit, PropertyClass::kLowestLimit, PropertyClass::kHighestLimit)));
        return Handling::Taken;
    }

    int dragStartY_ = 0;
    int dragStartLimit_ = 0;
};

}  // namespace sorvex
