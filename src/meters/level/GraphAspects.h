#pragma once

// Aspects of the scrolling graphs.

#include <cstdint>

#include "foundation/aspects/AxisAspects.h"
#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"
#include "meters/common/ChannelData.h"

namespace sorvex {

class IPropVertLineInterval : public virtual Aspect {
public:
    // In steps of the graph.
    std::uint8_t GetVertLineInterval() const { return *vertLineInterval_; }
    void SetVertLineInterval(std::uint8_t steps) { vertLineInterval_.Set(steps); }
    int GetVertLineIntervalInUse() const { return std::max<int>(LowSevenBits(*vertLineInterval_), 1); }

protected:
    explicit IPropVertLineInterval(std::uint8_t defaultSteps)
        : vertLineInterval_(*this, L"VertLineInterval", defaultSteps) {}

private:
    Setting<std::uint8_t> vertLineInterval_;
};

class IPropUpdateInterval : public virtual Aspect {
public:
    // The frames from one step of the graph to the next.
    std::uint8_t GetUpdateInterval() const { return *updateInterval_; }
    void SetUpdateInterval(std::uint8_t frames) { updateInterval_.Set(frames); }

private:
    Setting<std::uint8_t> updateInterval_{*this, L"UpdateInterval", 1};
};

// The lowest level that a graph shows, in dB. It is no aspect itself.
template <std::int8_t kDefault>
class LowerLimitSetting : public virtual Aspect {
public:
    // What can be chosen; the widest range is the default.
    static constexpr int kLowestLimit = kDefault;
    static constexpr int kHighestLimit = -10;

    std::int8_t GetIndicationLowerLimit() const { return *lowerLimit_; }
    void SetIndicationLowerLimit(std::int8_t db) { lowerLimit_.Set(db); }
    int GetLowerLimitInUse() const { return *lowerLimit_ < 0 ? *lowerLimit_ : kDefault; }

private:
    Setting<std::int8_t> lowerLimit_{*this, L"IndicationLowerLimit", kDefault};
};

class IPropIndicationRange : public LowerLimitSetting<-40> {};
class IPropIndication2Range : public LowerLimitSetting<-80> {};

// What the settings of the two graphs of levels have in common.
class HistoryGraphProperty : public TSizeVariableMeterProperty,
                             public IPropChannel,
                             public IPropUpdateInterval,
                             public IPropHorizontalScrollDirection,
                             public IPropVertLineInterval,
                             public IPropHLSShiftSetting,
                             public IPropInplantFont {
protected:
    HistoryGraphProperty(const wchar_t* className, const wchar_t* kindName, ColorSlotList colors)
        : TSizeVariableMeterProperty({
              .className = className,
              .kindName = kindName,
              .colors = std::move(colors),
              .options = {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame},
          }),
          IPropChannel(kCurveChannels),
          IPropVertLineInterval(20) {}
};

}  // namespace sorvex
