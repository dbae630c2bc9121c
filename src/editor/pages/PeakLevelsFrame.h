#pragma once

#include <array>
#include <deque>

#include "editor/controllers/Selected.h"
#include "editor/grid/NumericalEdit.h"
#include "editor/pages/Frame.h"
#include "foundation/aspects/PeakSegmentAspect.h"

namespace sorvex {

using PeakLevels = std::array<Extended, kPeakSegmentCount>;

// Sets one segment's level, and pushes its neighbours aside in whole decibels so that the levels keep rising.
// They stop at -40 and 0, where they may be equal.
PeakLevels WithSegmentLevel(PeakLevels levels, int segment, Extended db);

// A box for the level of each segment of a peak bar, and a track bar for the segments that hold no peak.
class TfrPropLevelSetting final : public TfrBase {
public:
    TfrPropLevelSetting(const FrameSite& site, const Selected<IPropPeakSegmentLevels>& objects);
    ~TfrPropLevelSetting() override { Destroy(); }

    int PreferredHeight(int width) const override;

private:
    void LayOut() override { scroller_.SetBounds(Interior()); }
    void AddBox(int segment);
    Handling HandleKey(int segment, UINT key);
    void Leave(int segment);
    // What the box says, which is its level unless the user has typed in it.
    std::optional<Extended> Entry(int segment) const;
    void ShowLevels();
    void WriteLevels(const PeakLevels& levels);

    Selected<IPropPeakSegmentLevels> objects_;
    PeakLevels levels_ = kDefaultPeakSegments;
    bool typed_ = false;  // in the box that has the focus

    ui::ScrollBox scroller_;
    ui::Label help_;
    std::deque<TNumericalEdit> boxes_;
    std::optional<ui::Button> defaults_;
    std::optional<ui::TrackBar> hold_;
};

}  // namespace sorvex
