/*
 * Holds the settings of a history graph that can show a peak level and a VU level, each switched
 * on or off by its own bit. The classes here keep values and do no drawing: the property class
 * passes its names and colour slots to the history graph's base and gets the rest from the aspects
 * it combines.
 */
#pragma once

#include "foundation/aspects/LevelAspects.h"
#include "meters/level/GraphAspects.h"

namespace sorvex {

enum class DisplayLevel { Peak, VU };
using DisplayLevels = EnumSet<DisplayLevel, std::uint8_t>;

class IPropDisplayLevelProperty : public virtual Aspect {
public:
    // Hands back the whole set, which may hold bits that match no enumerator, so test for single
    // levels rather than compare whole sets.
    DisplayLevels GetDisplayLevels() const { return *displayLevels_; }
    void SetDisplayLevels(DisplayLevels levels) { displayLevels_.Set(levels); }

private:
    // The default has a third bit, which stands for nothing.
    Setting<DisplayLevels, BinarySetFormat> displayLevels_{*this, L"DisplayLevels", DisplayLevels::FromMask(7)};
};

class TPeakVUGraphMeterProperty final : public HistoryGraphProperty,
                                        public IPropVULevelSensitivity,
                                        public IPropIndicationRange,
                                        public IPropDisplayLevelProperty {
public:
    static constexpr wchar_t kKindName[] = L"PeakVUGraph";

    TPeakVUGraphMeterProperty()
        : HistoryGraphProperty(
              L"TPeakVUGraphMeterProperty", kKindName,
              {ColorSlot::Background, ColorSlot::Peak, ColorSlot::VU, ColorSlot::Grid, ColorSlot::Scale}) {}
};

}  // namespace sorvex
