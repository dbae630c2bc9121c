#pragma once

#include <optional>

#include "meters/common/StandardMeter.h"
#include "meters/other/shape/BlinkClock.h"

namespace sorvex {

struct ShapeRenderData {
    Bitmap stencil;  // the figures, drawn once, in colours that only tell lines, areas and background apart
    Bitmap picture;
    std::optional<bool> shownPlaying;
};

// Lines and figures as a decoration, which can blink while the player plays and dim when it stops.
class TMeterShape final : public StandardMeter<TShapeMeterProperty, ShapeRenderData> {
public:
    using StandardMeter::StandardMeter;

private:
    void ApplyProperty() override { blink_ = BlinkClock(Settings()); }
    void MediaChanged() override { ApplyProperty(); }
    void LayOutChannel(const Channel& channel, ShapeRenderData& data) override;
    void DrawChannel(const Channel& channel, ShapeRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;
    FrameOption GetFrameOption() const override { return FrameOption::Tight; }

    Color StoppedColor(Color lit) const;
    // Without a phase, in the colours of a stopped player.
    void PaintPicture(ShapeRenderData& data, std::optional<BlinkPhase> phase) const;

    BlinkClock blink_;
};

}  // namespace sorvex
