/*
 * Passes the description from a concrete settings class on to the aspects that a scale is built
 * from. The level variant adds its list of channel modes on top.
 */
#include "meters/other/scales/ScaleMeterProperty.h"

#include "engine/drawing/BitmapFont.h"

namespace sorvex {

// Extra options are joined with the four common ones, so a kind can add options here but not
// remove any.
ScaleMeterProperty::ScaleMeterProperty(const ScalePropertyInfo& info)
    : TSizeVariableMeterProperty({
          .className = info.className,
          .kindName = info.kindName,
          .colors = {ColorSlot::Foreground, ColorSlot::Background, ColorSlot::Grid, ColorSlot::Scale},
          .options = info.extraOptions |
                     OptionSet{Option::ChangeBG2PBG, Option::Decimally, Option::ShowCurrentValue, Option::ShowFrame},
      }),
      IPropFontEx(kBitmapFontName),
      IPropScaleLine(info.lineLength, info.lineStep),
      IPropScaleOneSideRange(info.oneSideRange) {}

LevelScaleMeterProperty::LevelScaleMeterProperty(const ScalePropertyInfo& info)
    : ScaleMeterProperty(info),
      IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Combined, ChannelMode::Independent}) {}

}  // namespace sorvex
