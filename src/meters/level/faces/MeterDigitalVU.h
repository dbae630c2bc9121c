#pragma once

#include <array>

#include "meters/common/FaceMeter.h"
#include "meters/level/faces/DigitalVUBar.h"
#include "meters/level/faces/FaceRoles.h"

namespace sorvex {

struct DigitalVURenderData {
    VUBarState bar;
    // The combined channel lights the two channel lamps in turn.
    int blinkingLamp = kLeft;
    Extended blinkMs = 0;
};

// A VU bar with lamps, peak segments and a read-out, all of them animated through the face's palette alone.
class TMeterDigitalVU final : public FaceMeter<TDigitalVUMeterProperty, DigitalVURenderData> {
public:
    explicit TMeterDigitalVU(MeterSetup setup) : FaceMeter(std::move(setup), {L"DVFSize({})"}) {}

private:
    void ApplyFace() override;
    void InitRenderData(DigitalVURenderData& data, int index) override;
    void DrawChannel(const Channel& channel, DigitalVURenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    bool FaceHas(DigitalVUFaceFunction function) const { return Settings().FaceHas(function); }
    LampColors PeakColorsOf(int segment) const;

    void PaintModeLamps(bool on) const;
    void PaintLevelLamps(Extended reading) const;
    void PaintChannelLamps(DigitalVURenderData& data, int source, bool on) const;
    void PaintPeakSegments(Extended peakDB) const;
    void DrawDigits(int firstEntry, Extended reading) const;

    Extended zeroVU_ = 0;
    DigitalVUBar bar_;
    FaceRoles roles_;
    LampColors strokes_;
    std::array<LampColors, kPeakSegmentCount> peakColors_;
};

}  // namespace sorvex
