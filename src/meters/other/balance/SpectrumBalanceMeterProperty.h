/*
 * Gathers the settings of the spectrum balance meter and defines three aspects for it: how much
 * lean reaches the horizontal, how classic rows are marked, and which type is drawn. The meter
 * type decides which of the other two counts, as the half-disc uses the angle factor and the rows
 * use the display type. These aspects inherit Aspect virtually, so the combined class holds a
 * single Aspect for the three.
 */
#pragma once

#include <cstdint>

#include "foundation/aspects/AxisAspects.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"
#include "meters/common/IntensityColors.h"

namespace sorvex {

class IPropExpressionRange : public virtual Aspect {
public:
    // The lean, in per cent, that reaches the horizontal: 50 to 100.
    std::uint8_t GetExpressionRange() const { return *expressionRange_; }
    void SetExpressionRange(std::uint8_t percent) { expressionRange_.Set(percent); }

    // What that multiplies every angle by.
    Extended GetAngleFactor() const {
        // 80 gives 1.25 and 50 gives 2. The top bit is dropped, so 228 counts as 100, and 0 yields
        // 1 in place of a division by zero.
        const int percent = LowSevenBits(*expressionRange_);
        return percent != 0 ? 100.0L / percent : 1;
    }

private:
    Setting<std::uint8_t> expressionRange_{*this, L"ExpressionRange", 100};
};

// How the classic type marks a row.
enum class BalanceDisplayType : std::uint8_t { Dots, Lines, Bars };

// BalanceRows takes the value in its constructor, so a change shows only once the view is laid out
// again.
class IPropSpectrumBalanceDisplayType : public virtual Aspect {
public:
    BalanceDisplayType GetDisplayType() const { return *displayType_; }
    void SetDisplayType(BalanceDisplayType type) { displayType_.Set(type); }

private:
    Setting<BalanceDisplayType> displayType_{*this, L"DisplayType", BalanceDisplayType::Dots};
};

// The meter tests for Classic alone, so any other stored value gives the half-disc.
enum class BalanceMeterType : std::uint8_t {
    Standard,  // a ring of a half-disc for each frequency
    Classic,   // a row for each frequency
};

class IPropSpectrumBalanceMeterType : public virtual Aspect {
public:
    BalanceMeterType GetMeterType() const { return *meterType_; }
    void SetMeterType(BalanceMeterType type) { meterType_.Set(type); }

private:
    Setting<BalanceMeterType, AlwaysWrittenNumberFormat> meterType_{*this, L"MeterType", BalanceMeterType::Standard};
};

class TSpectrumBalanceMeterProperty final : public TSizeVariableMeterProperty,
                                            public IPropColorPattern2,
                                            public IPropFadeoutTime,
                                            public IPropAxisType,
                                            public IPropEmphasis,
                                            public IPropFrequencyRange,
                                            public IPropExpressionRange,
                                            public IPropInplantFont,
                                            public IPropArbitraryColor16,
                                            public IPropSpectrumBalanceDisplayType,
                                            public IPropSpectrumBalanceMeterType {
public:
    static constexpr wchar_t kKindName[] = L"SpectrumBalance";

    TSpectrumBalanceMeterProperty()
        : TSizeVariableMeterProperty({
              .className = L"TSpectrumBalanceMeterProperty",
              .kindName = kKindName,
              .colors = {ColorSlot::Background, ColorSlot::Grid, ColorSlot::Scale},
              .options = {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame},
          }) {}

    // Worked out on each call, so the answer follows the colour pattern now set.
    DisabledItems GetDisabledItems() const override { return RowsUnusedBy(GetColorPattern()); }
};

}  // namespace sorvex
