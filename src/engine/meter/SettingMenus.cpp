/*
 * Builds the submenus through which a setting is shown and changed. A MenuValue supplies both
 * halves: its current value decides which item is checked or disabled, and its choose function
 * goes into each item's action together with the target. Targets are worked out when the menu is
 * built, not when an item is clicked.
 */
#include "engine/meter/SettingMenus.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace sorvex {
namespace {

// The outer items are checked at their end, where the inner ones are disabled.
template <class T>
void AddStepMenuItems(Menu& menu, const MenuValue<T>& value, T a, T b, const StepTexts& texts,
                      std::array<T, 4> targets) {
    // The ends may come in either order, hence min and max. With ends 0 and 10 and a current value
    // of 10, the step toward B aims at 11 and is clamped to 10.
    const auto add = [&](int i, bool checked) -> MenuItem& {
        const T target = std::clamp(targets[i], std::min(a, b), std::max(a, b));
        return menu.AddRadio(TSTR::Value(texts[i]), checked, value.Choosing(target));
    };
    add(0, value.current == a);
    add(1, false).enabled = value.current != a;
    add(2, false).enabled = value.current != b;
    add(3, value.current == b);
}

}  // namespace

void AddToggleItem(Menu& menu, NameText caption, const MenuValue<bool>& value) {
    menu.AddCheck(TSTR::Name(caption), value.current, value.choose);
}

Menu& AddChoiceMenu(Menu& menu, NameText caption, const MenuValue<int>& value, std::initializer_list<ValueText> choices,
                    bool enabled) {
    Menu& subMenu = menu.AddSubMenu(TSTR::Name(caption), enabled);
    int choice = 0;
    // A text's place in the list is the value it stores, so reordering the texts changes what
    // existing settings mean.
    for (const ValueText text : choices) AddRadioMenuItem(subMenu, TSTR::Value(text), value, choice++);
    return subMenu;
}

Menu& AddStepMenu(Menu& menu, NameText caption, const MenuValue<int>& value, int a, int b, const StepTexts& texts,
                  bool enabled) {
    Menu& subMenu = menu.AddSubMenu(TSTR::Name(caption), enabled);
    // With a = 10, b = 0 and a current value of 4 this is -1, and the targets are 10, 5, 3 and 0.
    const int towardB = a < b ? 1 : -1;
    AddStepMenuItems(subMenu, value, a, b, texts, {a, value.current - towardB, value.current + towardB, b});
    return subMenu;
}

Menu& AddDecibelStepMenu(Menu& menu, NameText caption, const MenuValue<Extended>& value, Extended low, Extended high,
                         bool enabled) {
    Menu& subMenu = menu.AddSubMenu(TSTR::Name(caption), enabled);
    const Extended now = value.current;
    subMenu.Add(TSTR::Caption(CaptionText::CurrentValue) + FormatFixed(now, 1) + TSTR::Caption(CaptionText::Decibel));
    subMenu.AddSeparator();
    // The high end is passed as A because the raising items come first. With a high end of 10 and
    // a level of 9.7, both raising items aim at 10.
    AddStepMenuItems(subMenu, value, high, low,
                     {ValueText::PlusOneDecibel, ValueText::PlusHalfDecibel, ValueText::MinusHalfDecibel,
                      ValueText::MinusOneDecibel},
                     {now + 1, now + 0.5L, now - 0.5L, now - 1});
    return subMenu;
}

void AddCancelMenuItem(Menu& menu) {
    menu.AddSeparator();
    menu.Add(TSTR::Caption(CaptionText::Cancel));
}

}  // namespace sorvex
