/*
 * Checks what the context menus of four meter kinds offer and what their items do. Each test sets
 * up a MeterRig for a kind and works on the menu that BuildContextMenu makes, either reading its
 * items or clicking one by its path of name and value texts. The outcome is then read from the
 * stored settings through MeterKey, or from the property interface of the same rig. Expected
 * captions come from TSTR, so the tests fix the order and choice of items but not their wording.
 */
#include "foundation/aspects/LevelAspects.h"
#include "meters/level/faces/MeterDigitalVU.h"
#include "meters/level/faces/NeedleMeterProperty.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

using N = NameText;
using V = ValueText;

// Separators are left out, so that an index into the result counts real items and the expected
// lists need not say where the dividing lines run.
std::vector<std::wstring> CaptionsOf(const Menu& menu) {
    std::vector<std::wstring> captions;
    for (const MenuItem& item : menu.Items()) {
        if (item.kind != MenuItem::Kind::Separator) captions.push_back(item.caption);
    }
    return captions;
}

TEST(FaceKindMenus, OfferTheirOwnItemsInOrder) {
    const struct {
        const wchar_t* kind;
        std::vector<NameText> own;
        std::vector<ValueText> channels;
    } cases[] = {
        {L"AnalogPeak",
         {N::Face, N::NeedleThickness, N::ChangeBG2PBG, N::ShowFrame, N::Channel},
         {V::ChannelLeft, V::ChannelRight, V::ChannelMixed, V::ChannelHigher, V::ChannelIndependent}},
        {L"DigitalVU",
         {N::Face, N::ColorPattern, N::DisplayType, N::VUSensitivity, N::ZeroVU, N::ChangeBG2PBG, N::ShowFrame,
          N::Channel},
         {V::ChannelLeft, V::ChannelRight, V::ChannelCombined, V::ChannelIndependent}},
        {L"AnalogVU",
         {N::Face, N::NeedleThickness, N::VUSensitivity, N::ZeroVU, N::ChangeBG2PBG, N::ShowFrame, N::Channel},
         {V::ChannelLeft, V::ChannelRight, V::ChannelMixed, V::ChannelCombined, V::ChannelIndependent}},
        {L"SpectrumBar",
         {N::Face, N::ColorPattern, N::DisplayType, N::PeakHoldType, N::FontSize, N::ChangeBG2PBG, N::ShowScale,
          N::ShowFrame, N::Channel},
         {V::ChannelLeft, V::ChannelRight, V::ChannelMixed, V::ChannelCombined, V::ChannelHigher, V::ChannelDifference,
          V::ChannelIndependent}},
    };
    // The kind's own items must follow the title without a gap. Items after them are not compared,
    // but at least one has to be there, because the size must exceed the title and the own items
    // together.
    for (const auto& c : cases) {
        const MeterRig rig(c.kind, {});
        const Menu menu = rig.Meter().BuildContextMenu();
        const std::vector<std::wstring> captions = CaptionsOf(menu);
        std::vector<std::wstring> own;
        for (const NameText name : c.own) own.push_back(TSTR::Name(name));
        // The title comes first.
        ASSERT_GT(captions.size(), own.size() + 1) << c.kind;
        EXPECT_EQ(std::vector(captions.begin() + 1, captions.begin() + 1 + std::ssize(own)), own) << c.kind;

        std::vector<std::wstring> channels;
        for (const ValueText mode : c.channels) channels.push_back(TSTR::Value(mode));
        // The channel submenu is compared as a whole, so a mode too many fails just as one too few
        // does.
        EXPECT_EQ(CaptionsOf(*FindItem(menu, {N::Channel}).subMenu), channels) << c.kind;
        EXPECT_TRUE(FindItem(menu, {N::Channel, V::ChannelIndependent}).checked) << c.kind;
    }
}

// The value is read straight from the stored settings after the click, with no call to save in
// between. The numbers are what the settings hold for each choice, so renumbering a choice would
// change the meaning of settings already stored. An item without a value, such as ShowFrame, is a
// switch: a fresh meter has it on, and one click stores 0.
TEST(FaceKindMenus, StoreEachChoiceAtOnce) {
    const struct {
        const wchar_t* kind;
        MenuPath item;
        const wchar_t* value;
        int stored;
    } cases[] = {
        {L"AnalogPeak", {N::NeedleThickness, V::NeedleThick}, L"NeedleThickness", 2},
        {L"AnalogPeak", {N::Channel, V::ChannelHigher}, L"Channel", 4},
        {L"AnalogVU", {N::VUSensitivity, V::SensitivityLow}, L"VU Sensitivity", 2},
        {L"AnalogVU", {N::ShowFrame}, L"ShowFrame", 0},
        {L"DigitalVU", {N::DisplayType, V::LightingCumulative}, L"DisplayType", 1},
        {L"DigitalVU", {N::Channel, V::ChannelCombined}, L"Channel", 3},
        {L"SpectrumBar", {N::PeakHoldType, V::HoldFadeOut}, L"PeakHoldType", 3},
        {L"SpectrumBar", {N::FontSize, V::FontLarge}, L"InplantFontType", 1},
        {L"SpectrumBar", {N::ShowScale}, L"ShowScale", 0},
    };
    for (const auto& c : cases) {
        MeterRig rig(c.kind, {});
        rig.Click(c.item);
        EXPECT_EQ(MeterKey(c.kind).ReadInteger(c.value), c.stored) << c.kind << ' ' << c.value;
    }
}

// Each step stays within -20..0 dBFS.
TEST(FaceKindMenus, StepZeroVUWithinItsRange) {
    // The sum is clamped, not the start. From -19.7 a step of -1 gives -20.7 and ends at -20; from
    // -30 a step of +0.5 gives -29.5 and also ends at -20, whereas clamping the start first would
    // give -19.5.
    const struct {
        double from;
        ValueText step;
        double to;
    } cases[] = {{-9, V::PlusOneDecibel, -8},      {-9, V::MinusHalfDecibel, -9.5}, {-0.5, V::PlusOneDecibel, 0},
                 {-19.7, V::MinusOneDecibel, -20}, {-0.2, V::PlusHalfDecibel, 0},   {-30, V::PlusHalfDecibel, -20}};
    for (const wchar_t* kind : {L"DigitalVU", L"AnalogVU"}) {
        MeterRig rig(kind, {});
        for (const auto& c : cases) {
            rig.Settings<IProp0VULevel>().SetDBFSAt0VU(c.from);
            rig.Click({N::ZeroVU, c.step});
            EXPECT_DOUBLE_EQ(static_cast<double>(rig.Settings<IProp0VULevel>().GetDBFSAt0VU()), c.to)
                << kind << ' ' << c.from;
        }
        // At the top of the range the menu itself changes: the step of a whole decibel up shows as
        // checked and the half step up is disabled.
        rig.Settings<IProp0VULevel>().SetDBFSAt0VU(0);
        const Menu menu = rig.Meter().BuildContextMenu();
        EXPECT_TRUE(FindItem(menu, {N::ZeroVU, V::PlusOneDecibel}).checked) << kind;
        EXPECT_FALSE(FindItem(menu, {N::ZeroVU, V::PlusHalfDecibel}).enabled) << kind;
    }
}

}  // namespace
}  // namespace sorvex::test
