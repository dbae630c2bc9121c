#pragma once

#include <vector>

#include "engine/drawing/BitmapFont.h"
#include "meters/other/balance/BalanceView.h"
#include "meters/other/balance/SpectrumBalanceMeterProperty.h"

namespace sorvex {

// A half-disc with a ring for each frequency, on which a dot leans from straight up to either side.
class BalanceDisc final : public BalanceView {
public:
    BalanceDisc(const TSpectrumBalanceMeterProperty& settings, const FrequencyAxis& axis, const Rect& rect);

    // Into the band below the plot, which no frame touches.
    void PaintLabels(Canvas& canvas) const;

    Rect Plot() const override;
    void PaintGrid(Canvas& canvas) const override;
    void PaintMarks(Bitmap& canvas, const BalanceReader& reader) const override;

private:
    struct GridRing {
        int radius;
        int kilohertz;
    };

    Rect CircleBox(int radius) const { return Rect::At(center_, {1, 1}).Inset(-radius); }
    void LayOutSpokes();
    void LayOutGridRings();

    const BitmapFont& font_;
    Rect rect_;
    int radius_;
    int innerRadius_;
    Point center_;
    RingWalk walk_;
    Extended angleFactor_;
    std::vector<BalanceRing> rings_;
    std::vector<GridRing> gridRings_;
    std::vector<Line> spokes_;
};

}  // namespace sorvex
