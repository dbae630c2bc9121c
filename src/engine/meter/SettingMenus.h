#pragma once

// Menu items that show a setting and change it.

#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/Numbers.h"
#include "foundation/settings/CustomProperty.h"
#include "foundation/texts/Texts.h"
#include "platform/Menu.h"

namespace sorvex {

// A value as a menu sees it: what it is now, and what choosing another does.
template <class T>
struct MenuValue {
    T current;
    std::function<void(T)> choose;

    Menu::Action Choosing(T value) const {
        return [choose = choose, value = std::move(value)] { choose(value); };
    }

    // The same value in another type, such as a byte as an int.
    template <class U>
    operator MenuValue<U>() const {
        return {static_cast<U>(current), [choose = choose](U value) { choose(static_cast<T>(value)); }};
    }
};

// A setting, by its getter and setter. A choice is saved at once.
template <class Settings, class Getter, class Setter>
auto Stored(Settings& settings, Getter get, Setter set) {
    using T = std::remove_cvref_t<std::invoke_result_t<Getter, Settings&>>;
    return MenuValue<T>{std::invoke(get, settings), [&settings, set](T value) {
                            std::invoke(set, settings, value);
                            settings.SaveChanges();
                        }};
}

void AddToggleItem(Menu& menu, NameText caption, const MenuValue<bool>& value);

template <class T>
MenuItem& AddRadioMenuItem(Menu& menu, std::wstring_view caption, const MenuValue<T>& value,
                           const std::type_identity_t<T>& choice) {
    return menu.AddRadio(caption, value.current == choice, value.Choosing(choice));
}

// A submenu of radio items for the values 0, 1, 2 and so on.
Menu& AddChoiceMenu(Menu& menu, NameText caption, const MenuValue<int>& value, std::initializer_list<ValueText> choices,
                    bool enabled = true);

// The items of a step menu in their order: to the end A, a step toward A, a step toward B, to the end B.
using StepTexts = std::array<ValueText, 4>;
inline constexpr StepTexts kWeakToStrong{ValueText::Weakest, ValueText::StepWeaker, ValueText::StepStronger,
                                         ValueText::Strongest};

// A submenu that moves an integer between the ends `a` and `b`, either of which may be the larger.
Menu& AddStepMenu(Menu& menu, NameText caption, const MenuValue<int>& value, int a, int b,
                  const StepTexts& texts = kWeakToStrong, bool enabled = true);

// A submenu that shows a level and moves it by whole and half decibels within low..high.
Menu& AddDecibelStepMenu(Menu& menu, NameText caption, const MenuValue<Extended>& value, Extended low, Extended high,
                         bool enabled = true);

// Ends every context menu.
void AddCancelMenuItem(Menu& menu);

}  // namespace sorvex
