#pragma once

// An element is a function of a face's table at work: it has its colours from the settings, and keeps its state
// from frame to frame. All elements are made anew when the settings change.

#include <memory>
#include <vector>

#include "engine/faces/AnimationBmp.h"
#include "foundation/Levels.h"
#include "meters/common/VUReadings.h"
#include "meters/other/custom/ColorModes.h"

namespace sorvex::custom {

// In seconds.
struct Times {
    bool hasPlayer = false;
    double position = 0;
    double duration = 0;
    double playedThisRun = 0;
    double playedInTotal = 0;
};

// What the elements read in one frame.
class Readings {
public:
    Readings(const TLevels& levels, const TCustomMeterProperty& settings, const Times& times)
        : times(times),
          levels_(levels),
          sensitivity_(settings.GetSensitivityInUse()),
          zeroVU_(settings.GetZeroVUInUse()) {}

    bool IsStopped() const { return levels_.IsStopped(); }
    int Peak(Source source) const { return levels_.Linear[IndexOf(source)].Peak; }
    Extended PeakDB(Source source) const { return levels_.DB[IndexOf(source)].PeakDB; }
    Extended RMS(Source source) const { return levels_.Linear[IndexOf(source)].RMS[sensitivity_]; }
    Extended VU(Source source) const { return DecibelToVU(levels_.DB[IndexOf(source)].RMSDB[sensitivity_], zeroVU_); }
    int Spectrum(Source source, int bin) const {
        const auto& bytes = levels_.TimedLevelPtr->frequency;
        return source == Source::Combined ? (bytes[kLeft][bin] + bytes[kRight][bin]) / 2 : bytes[IndexOf(source)][bin];
    }

    const Times times;

private:
    static int IndexOf(Source source) {
        return source == Source::Left ? kLeft : source == Source::Right ? kRight : kCombined;
    }

    const TLevels& levels_;
    VUSensitivity sensitivity_;
    Extended zeroVU_;
};

// Both outlive the elements.
struct ElementSetup {
    TAnimationBmp& face;
    const TCustomMeterProperty& settings;
};

// An element that recolours a run of the face's entries.
class LampElement : Pinned {
public:
    virtual ~LampElement() = default;

    // Once per frame. It writes all its entries, since other meters may share the face.
    virtual void Update(const Readings& readings) = 0;

protected:
    LampElement(const Lamps& lamps, const ElementSetup& setup)
        : face_(setup.face),
          settings_(setup.settings),
          first_(lamps.first),
          colors_(ComputeFunctionColors(lamps, setup.face.SavedPalette(), setup.settings)) {}

    const TCustomMeterProperty& Settings() const { return settings_; }
    int Count() const { return static_cast<int>(colors_.size()); }
    const LampColors& ColorsOf(int index) const { return colors_[index]; }

    void Show(int index, Color color) { face_.SetPaletteColor(first_ + index, color); }
    void LightWhere(std::predicate<int> auto isLit) {
        for (int i = 0; i < Count(); ++i) Show(i, colors_[i].When(isLit(i)));
    }
    void LightAll(bool lit) {
        LightWhere([lit](int) { return lit; });
    }

private:
    TAnimationBmp& face_;
    const TCustomMeterProperty& settings_;
    int first_;
    std::vector<LampColors> colors_;
};

using ElementPtr = std::unique_ptr<LampElement>;

}  // namespace sorvex::custom
