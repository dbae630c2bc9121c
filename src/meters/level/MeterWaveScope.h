/*
 * Declares the waveform meter and the state it carries between frames: the traces and the optional
 * layers live in the render data, while the table and colours derived from the settings are
 * members shared by the channels.
 */
#pragma once

#include <array>
#include <optional>

#include "meters/common/Emphasis.h"
#include "meters/common/PlotScale.h"
#include "meters/common/StandardMeter.h"
#include "meters/level/WaveLayers.h"
#include "meters/level/WaveScopeMeterProperty.h"

namespace sorvex {

struct WaveScopeRenderData {
    PlotScale scale;
    std::array<WaveTrace, 2> traces;
    std::optional<WaveLayers> layers;  // only where waves mix or fade
};

// An oscilloscope of the frame's waveform.
class TMeterWaveScope final : public StandardMeter<TWaveScopeMeterProperty, WaveScopeRenderData> {
public:
    using StandardMeter::StandardMeter;

private:
    void ApplyProperty() override;
    void LayOutChannel(const Channel& channel, WaveScopeRenderData& data) override;
    void DrawChannel(const Channel& channel, WaveScopeRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    WaveRows PlaceSamples(const TLevels& levels, ChannelMode mode, const Rect& plot) const;
    // In pixels per sample.
    Extended SweepStep(const Rect& plot) const;

    // Indexed by a sample byte, or by a clamped difference between neighbouring ones.
    EmphasisTable ampTable_{};
    // The second entry serves the second curve.
    std::array<Color, 2> colors_{};
};

}  // namespace sorvex
