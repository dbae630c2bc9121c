/*
 * Describes the settings of a scope that shows samples as colours rather than heights. The colour
 * pattern, emphasis, wave processing and density mode together decide how a sample becomes a
 * colour. The pattern also decides which of the other colour settings are of use.
 */
#pragma once

#include <cstdint>

#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/settings/MeterProperty.h"
#include "meters/common/IntensityColors.h"

namespace sorvex {

// What the colour of a column tells. Any stored value but Standard is Absolute.
enum class DensityMode : std::uint8_t {
    // Samples 28 and 228 lie on opposite sides of silence at 128 and so get different colours.
    Standard,  // the signed sample, with silence in the middle of the colours
    // The same two samples are both 100 away from silence and share one colour.
    Absolute,  // the distance from silence
};

// The value is returned as stored, so compare it with Standard and not with Absolute, or an
// unknown value would count as neither.
class IPropCompressionalScopeProcessingMode : public virtual Aspect {
public:
    DensityMode GetProcessingMode() const { return *processingMode_; }
    void SetProcessingMode(DensityMode mode) { processingMode_.Set(mode); }

private:
    Setting<DensityMode> processingMode_{*this, L"ProcessingMode", DensityMode::Standard};
};

class TCompressionalScopeMeterProperty final : public TSizeVariableMeterProperty,
                                               public IPropChannel,
                                               public IPropColorPattern2,
                                               public IPropEmphasis,
                                               public IPropWaveScopeWaveProcessing,
                                               public IPropCompressionalScopeProcessingMode,
                                               public IPropArbitraryColor16 {
public:
    static constexpr wchar_t kKindName[] = L"CompressionalScope";

    // Mixed is not offered: a column has a single colour, which can tell only one value.
    TCompressionalScopeMeterProperty()
        : TSizeVariableMeterProperty({
              .className = L"TCompressionalScopeMeterProperty",
              .kindName = kKindName,
              .colors = {ColorSlot::Background},
              .options = {Option::ChangeBG2PBG, Option::ShowFrame},
              .sizeLimits = {.max = {1000, 150}},
          }),
          IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Combined, ChannelMode::Independent}) {}

    // The answer follows the current colour pattern, so it has to be asked for again after the
    // pattern changes.
    DisabledItems GetDisabledItems() const override { return RowsUnusedBy(GetColorPattern()); }
};

}  // namespace sorvex
