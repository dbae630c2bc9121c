/*
 * Holds the settings of a flexible bar in aspects, small classes that own a few related settings,
 * and joins them in one property class. A setting is tied to its aspect through `*this` and has a
 * registry name and a default. The plain getters return what is stored, which the menus work on.
 * The GetUsed getters pass it through UsedChoice or UsedDecibels first, and the gauge and the
 * layout take those wherever this header offers them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"
#include "meters/other/UsedValues.h"

namespace sorvex {

// The virtual base lets the aspects of one property class share a single Aspect, the owner that
// their settings are given.
class IPropDisplayStringLR : public virtual Aspect {
public:
    // By display position: 0 or 1.
    std::wstring GetDisplayString(int index) const { return strings_.Get(index); }
    void SetDisplayString(int index, const std::wstring& text) { strings_.Set(index, text); }

private:
    // Position 0 has the first name. A changed name would leave behind the text that a user has
    // stored under the old one.
    SettingArray<std::wstring> strings_{*this, {{L"DisplayString Left", {}}, {L"DisplayString Right", {}}}};
};

// Frequency has to stay the last one as long as GetUsedSource passes it to UsedChoice as the end
// of the list.
enum class BarSource : std::uint8_t { Peak, VU, Frequency };

class IPropProcessingSource : public virtual Aspect {
public:
    BarSource GetSource() const { return *source_; }
    void SetSource(BarSource source) { source_.Set(source); }
    std::uint16_t GetFrequency() const { return *frequency_; }
    void SetFrequency(std::uint16_t hertz) { frequency_.Set(hertz); }
    VUSensitivity GetVUSensitivity() const { return *vuSensitivity_; }
    void SetVUSensitivity(VUSensitivity sensitivity) { vuSensitivity_.Set(sensitivity); }
    // The levels of the empty and of the full bar, in dBFS. Moving one past the other takes the other along.
    Extended GetBarRangeBegin() const { return *begin_; }
    void SetBarRangeBegin(Extended db);
    Extended GetBarRangeEnd() const { return *end_; }
    void SetBarRangeEnd(Extended db);

    BarSource GetUsedSource() const { return UsedChoice(source_, BarSource::Frequency); }
    VUSensitivity GetUsedVUSensitivity() const { return UsedChoice(vuSensitivity_, VUSensitivity::Low); }
    Extended GetUsedBarRangeBegin() const { return UsedDecibels(*begin_, begin_.Default()); }
    Extended GetUsedBarRangeEnd() const { return UsedDecibels(*end_, end_.Default()); }

protected:
    // After a load: converts the ends that earlier versions stored as integers, and puts the two in order.
    void SettleBarRange(TRegistryEx& registry);

private:
    Setting<BarSource> source_{*this, L"Source", BarSource::Peak};
    // Selects one of a channel's RMS values and matters to BarSource::VU alone.
    Setting<VUSensitivity> vuSensitivity_{*this, L"VU Sensitivity", VUSensitivity::Normal};
    // In hertz. BarGauge looks up the spectrum bin for it, and peak and VU bars ignore it.
    Setting<std::uint16_t> frequency_{*this, L"Frequency", 1000};
    // The default reaches down to silence for every source: BarGauge maps exactly -80 to byte 0
    // for a spectrum, and anything from -40 down to level 0 for peak and VU.
    Setting<Extended> begin_{*this, L"BarRange Begin", -80};
    Setting<Extended> end_{*this, L"BarRange End", 0};
};

// The menu in TMeterFlexibleBar lists its texts in this order. BarLayout treats whatever is not
// Filled as blocks, and whatever is not BlocksBySize as a count.
enum class BarDrawStyle : std::uint8_t { Filled, BlocksByCount, BlocksBySize };

class IPropRectDrawStyle : public virtual Aspect {
public:
    BarDrawStyle GetDrawStyle() const { return *style_; }
    void SetDrawStyle(BarDrawStyle style) { style_.Set(style); }
    // The number of blocks or, for blocks by size, their length in pixels.
    std::uint8_t GetDrawBlockCount() const { return *blockCount_; }
    void SetDrawBlockCount(std::uint8_t count) { blockCount_.Set(count); }
    std::uint8_t GetDrawBlockInterval() const { return *blockInterval_; }
    void SetDrawBlockInterval(std::uint8_t pixels) { blockInterval_.Set(pixels); }

    BarDrawStyle GetUsedDrawStyle() const { return UsedChoice(style_, BarDrawStyle::BlocksBySize); }

private:
    Setting<BarDrawStyle> style_{*this, L"DrawStyle", BarDrawStyle::Filled};
    // BarLayout takes the low seven bits and raises 0 to 1, as it divides by the count.
    Setting<std::uint8_t> blockCount_{*this, L"DrawBlockCount", 40};
    // In pixels, from 0 to 127 after BarLayout has taken the low seven bits. With 0 the blocks
    // touch.
    Setting<std::uint8_t> blockInterval_{*this, L"DrawBlockInterval", 1};
};

// Opposite directions differ in the lowest bit.
enum class BarDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// BarLayout::IsVertical relies on the two vertical directions coming last in the enumeration, and
// mirroring flips the lowest bit, so the order of the four values must stay.
class IPropDrawDirection : public virtual Aspect {
public:
    BarDirection GetDrawDirection() const { return *direction_; }
    void SetDrawDirection(BarDirection direction) { direction_.Set(direction); }

    BarDirection GetUsedDrawDirection() const { return UsedChoice(direction_, BarDirection::TopToBottom); }

private:
    Setting<BarDirection> direction_{*this, L"DrawDirection", BarDirection::LeftToRight};
};

class TFlexibleBarMeterProperty final : public TSizeVariableMeterProperty,
                                        public IPropDisplayStringLR,
                                        public IPropChannel,
                                        public IPropGradationColor,
                                        public IPropLightsOutColorAdjustment,
                                        public IPropProcessingSource,
                                        public IPropRectDrawStyle,
                                        public IPropDrawDirection,
                                        public IPropPeakHoldTime,
                                        public IPropStringVertAlignment,
                                        public IPropStringAlignment,
                                        public IPropFont {
public:
    static constexpr wchar_t kKindName[] = L"FlexibleBar";

    TFlexibleBarMeterProperty();

    // The options that mirror something apply to the second display position only.
    bool IsMirrored(Option option, int positionIndex) const { return positionIndex == 1 && GetBoolValue(option); }

private:
    void LoadValues(TRegistryEx& registry) override;
};

}  // namespace sorvex
