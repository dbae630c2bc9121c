#pragma once

#include <optional>
#include <vector>

#include "meters/common/StandardMeter.h"
#include "meters/level/XYScopeLayout.h"

namespace sorvex {

struct XYScopeRenderData {
    // Gives each pixel of a line the colour of its place. Both bitmaps have the channel's coordinates.
    struct Stencil {
        Bitmap colorMap;
        Bitmap mask;  // black between frames
    };

    XYScopeLayout layout;
    std::optional<Stencil> stencil;
    std::vector<Point> offsets;  // of the frame's samples
};

// The left channel plotted against the right.
class TMeterXYScope final : public StandardMeter<TXYScopeMeterProperty, XYScopeRenderData> {
public:
    using StandardMeter::StandardMeter;

    Size AdjustSize(Size requested) const override;
    bool HasEqualAxes() const { return Settings().GetAspectRatio() != AspectRatio::Free; }
    // With equal axes, by how much the scale makes the meter wider than high.
    int GetScaleMargin() const;

private:
    void LayOutChannel(const Channel& channel, XYScopeRenderData& data) override;
    void DrawChannel(const Channel& channel, XYScopeRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    Size GetMinSize() const override;
    Size GetMaxSize() const override;
    std::unique_ptr<TMeterDisplayPosition> CreateDisplayPosition() const override;

    XYDisplayType GetDisplayType() const {
        return KnownOr(Settings().GetDisplayType(), XYDisplayType::SingleColorVectors);
    }
    void PaintBackdrop(Bitmap& canvas, const XYScopeLayout& layout) const;
    void DrawLocus(Bitmap& canvas, XYScopeRenderData& data) const;
};

}  // namespace sorvex
