#pragma once

#include <array>
#include <memory>

#include "meters/common/FrequencyRangeMeter.h"
#include "meters/other/balance/BalanceView.h"
#include "meters/other/balance/SpectrumBalanceMeterProperty.h"

namespace sorvex {

struct TSpectrumBalanceRenderData {
    std::unique_ptr<BalanceView> view;
    Extended binWidth = 0;            // for which the view was laid out
    std::array<Pixel, 256> colors{};  // by spectrum byte
};

// Shows for every frequency how far the sound leans to the left or the right channel, and by colour how loud it is.
class TMeterSpectrumBalance final
    : public FrequencyRangeMeter<TSpectrumBalanceMeterProperty, TSpectrumBalanceRenderData> {
public:
    using FrequencyRangeMeter::FrequencyRangeMeter;

private:
    void MapBins(TSpectrumBalanceRenderData& data) override;
    void LayOutChannel(const Channel& channel, TSpectrumBalanceRenderData& data) override;
    void DrawChannel(const Channel& channel, TSpectrumBalanceRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    bool FollowsOutside() const override { return false; }

    bool IsClassic() const { return Settings().GetMeterType() == BalanceMeterType::Classic; }
    void FadeOut(Bitmap& canvas, const Rect& plot) const;
};

}  // namespace sorvex
