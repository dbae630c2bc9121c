/*
 * Sets up what a piano roll offers and keeps the beginning of its octave range from passing the
 * end. The setters write with Store and call Changed once, after both ends agree.
 */
#include "meters/level/PianoRollGraphMeterProperty.h"

namespace sorvex {

// The end just set wins: a beginning of 8 with an end of 6 makes both 8.
void IPropDisplayOctave::SetOctaveBegin(std::uint8_t octave) {
    if (!octaveBegin_.Store(octave)) return;
    octaveEnd_.Store(std::max(*octaveEnd_, octave));
    Changed();
}

void IPropDisplayOctave::SetOctaveEnd(std::uint8_t octave) {
    if (!octaveEnd_.Store(octave)) return;
    KeepBeginUpToEnd();
    Changed();
}

TPianoRollGraphMeterProperty::TPianoRollGraphMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TPianoRollGraphMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::Background, ColorSlot::WhiteKey, ColorSlot::BlackKey, ColorSlot::LightWhiteKey,
                     ColorSlot::LightBlackKey, ColorSlot::GraphBkGnd1, ColorSlot::GraphBkGnd2},
          .options = {Option::UseFilter, Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame},
      }),
      IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Combined, ChannelMode::Higher,
                    ChannelMode::Independent}),
      IPropVertLineInterval(15) {}

void TPianoRollGraphMeterProperty::LoadValues(TRegistryEx& registry) {
    // The values must be loaded first. Here the end wins, so a stored 9 to 5 becomes 5 to 5.
    TSizeVariableMeterProperty::LoadValues(registry);
    KeepBeginUpToEnd();
}

}  // namespace sorvex
