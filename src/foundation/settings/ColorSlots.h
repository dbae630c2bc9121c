#pragma once

#include <deque>
#include <vector>

#include "foundation/Colors.h"
#include "foundation/settings/Setting.h"
#include "foundation/texts/Texts.h"
#include "platform/EnumSet.h"

namespace sorvex {

// The colours that settings classes choose theirs from.
enum class ColorSlot {
    Foreground,
    LuminescentLine,
    Locus,
    WhiteKey,
    BlackKey,
    LightWhiteKey,
    LightBlackKey,
    Peak,
    VU,
    Background,
    Segment1,
    Segment2,
    Level1,
    PlayState1,  // 1 and 2 are for playing, 3 and 4 for stopped
    PlayState2,
    PlayState3,
    PlayState4,
    PeakHold,
    Needle,
    PeakHoldNeedle,
    GraphBkGnd1,
    GraphBkGnd2,
    Custom1,
    Custom2,
    Custom3,
    Custom4,
    Custom5,
    Custom6,
    Active,
    ActiveRow,
    Inactive,
    SnapGrid,
    SnapSide,
    Grid,
    Scale,
    Setting,
    GradBegin,
    GradEnd,
    StringDecoration,
    Paint,
};
inline constexpr int kColorSlotCount = 40;
using ColorSlotSet = EnumSet<ColorSlot, std::uint64_t>;

struct TColorsPropInfo {
    const wchar_t* name;
    Color defaultColor;
};
const TColorsPropInfo& GetColorSlotInfo(ColorSlot slot);

// For a colour that is no slot, but has a slot's default.
inline Color ResolveSlotDefault(Color color, ColorSlot slot) {
    return ResolveDefaultColor(color, GetColorSlotInfo(slot).defaultColor);
}

constexpr NameText ColorSlotCaption(ColorSlot slot) {
    return TextAfter(NameText::ForegroundColor, slot);
}

// What the editor offers for a slot besides real colours.
enum class ColorChoice { Default, None, Rainbow };
using ColorChoices = EnumSet<ColorChoice, std::uint8_t>;

struct ColorSlotEntry {
    // Not explicit: a list of plain slots is a list of entries.
    ColorSlotEntry(ColorSlot slot, ColorChoices choices = {ColorChoice::Default}, Color initial = kDefaultColor)
        : slot(slot), choices(choices), initial(initial) {}

    ColorSlot slot;
    ColorChoices choices;
    Color initial;  // what the slot holds while nothing is stored
};
using ColorSlotList = std::vector<ColorSlotEntry>;

// The colour slots of a settings object. One that it does not have holds kNoColor and cannot be set.
class TColorsMeterPropertyHelper : public virtual Aspect {
public:
    // May be kNoColor, kDefaultColor or kRainbowColor.
    Color GetStoredColor(ColorSlot slot) const;
    // The colour to draw with.
    Color GetColor(ColorSlot slot) const;
    virtual Color GetDefaultColor(ColorSlot slot) const { return GetColorSlotInfo(slot).defaultColor; }
    void SetColor(ColorSlot slot, Color color);

    ColorSlotSet GetColorSet() const;
    ColorChoices GetColorFlag(ColorSlot slot) const;

protected:
    explicit TColorsMeterPropertyHelper(ColorSlotList entries);

private:
    // The count of entries for a slot that is not among them.
    std::size_t IndexOfSlot(ColorSlot slot) const;

    ColorSlotList entries_;
    std::deque<Setting<Color>> colors_;  // one for each entry
};
using IPropColors = TColorsMeterPropertyHelper;

}  // namespace sorvex
