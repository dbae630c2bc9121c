// The settings that are edited below the grid.

#include "editor/controllers/Controllers.h"
#include "editor/pages/FormatFrame.h"
#include "editor/pages/PeakLevelsFrame.h"
#include "editor/pages/PresetFrame.h"

namespace sorvex {
namespace {

template <class A, class Frame>
TCustomPropertyController FrameController(Gate gate = {}) {
    return WithFrame<A, Frame>(ControllerOf<A>(1000, std::move(gate)));
}

// A fixed preset holds one meter of its own kind, so it cannot share a list.
bool CanShareMeters(Selection objects) {
    const auto isUserPreset = [](const IPropMeters& preset) { return preset.GetFixedMeterType().empty(); };
    return objects.size() == 1 || std::ranges::all_of(Selected<IPropMeters>(objects), isUserPreset);
}

}  // namespace

ControllerList FrameControllers() {
    return {
        FrameController<IPropInformationStringFormat, TfrFormatSettingFR>(),
        FrameController<IPropMeters, TfrPresetSetting>(CanShareMeters),
        FrameController<IPropPeakSegmentLevels, TfrPropLevelSetting>(WhenExtended),
    };
}

}  // namespace sorvex
