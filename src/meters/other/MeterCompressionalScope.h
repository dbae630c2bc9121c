#pragma once

#include <array>
#include <vector>

#include "meters/common/Emphasis.h"
#include "meters/common/StandardMeter.h"
#include "meters/other/CompressionalScopeMeterProperty.h"

namespace sorvex {

struct TCompressionalScopeRenderData {
    std::vector<int> sampleOfColumn;
};

// The waveform as a picture of density: every column is one sample, and its colour tells the sample's value.
class TMeterCompressionalScope final
    : public StandardMeter<TCompressionalScopeMeterProperty, TCompressionalScopeRenderData> {
public:
    using StandardMeter::StandardMeter;

private:
    void ApplyProperty() override;
    void LayOutChannel(const Channel& channel, TCompressionalScopeRenderData& data) override;
    void DrawChannel(const Channel& channel, TCompressionalScopeRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    bool IsAbsolute() const { return Settings().GetProcessingMode() != DensityMode::Standard; }
    Color SignedColor(int shade) const;
    // An index of the palette. `previous` carries what a differential needs from one column to the next.
    int ShadeOf(int sample, int& previous) const;

    EmphasisTable emphasis_{};
    std::array<Pixel, 256> palette_{};
};

}  // namespace sorvex
