#pragma once

#include <array>
#include <optional>
#include <vector>

#include "meters/common/StandardMeter.h"
#include "meters/level/faces/BandStrip.h"
#include "meters/level/faces/SpectrumBand.h"
#include "meters/level/faces/SpectrumBarMeterProperty.h"

namespace sorvex {

struct SpectrumBarRenderData {
    Rect rows;                          // where the segments lie
    Bitmap picture;                     // of the rows, at the strip's own width
    std::vector<LampColors> rowColors;  // from the bottom up
    std::array<int, kMaxSpectrumBands> bins{};
    // The second of each pair is the right channel, where both share a position.
    std::array<std::array<SpectrumBand, 2>, kMaxSpectrumBands> bands;
};

// Up to 20 columns of segments, each of which shows one frequency, with labels below.
class TMeterSpectrumBar final : public StandardMeter<TSpectrumBarMeterProperty, SpectrumBarRenderData> {
public:
    using StandardMeter::StandardMeter;

    Size GetMinSizeWithFrame() const override { return WithSideFrames(StandardMeter::GetMinSizeWithFrame()); }
    Size GetMaxSizeWithFrame() const override { return WithSideFrames(StandardMeter::GetMaxSizeWithFrame()); }

private:
    using RenderData = SpectrumBarRenderData;

    void ApplyProperty() override;
    void MediaChanged() override;
    void LayOutChannel(const Channel& channel, RenderData& data) override;
    void DrawChannel(const Channel& channel, RenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    Size GetMinSize() const override;
    Size GetMaxSize() const override;
    FrameOption GetFrameOption() const override { return FrameOption::Tight; }
    Size WithSideFrames(Size size) const;
    int NaturalWidth() const;
    bool IsScaled(const Channel& channel) const { return ForceResizing && channel.rect.Width() != NaturalWidth(); }

    // Returns the height that they take, which is 0 when they do not fit.
    int DrawLabels(const Channel& channel) const;
    std::vector<LampColors> MakeRowColors(int rowCount) const;
    void FollowSpectrum(RenderData& data, const TimedLevel& block, int positionIndex) const;
    void PaintRows(RenderData& data);

    std::optional<TAnimationBmp> face_;
    std::optional<BandStrip> strip_;  // none without a face
    BandRules rules_;
};

}  // namespace sorvex
