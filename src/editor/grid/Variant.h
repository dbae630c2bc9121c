#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "foundation/Numbers.h"

namespace sorvex {

// The value of a row: a number, a text or nothing. Nothing differs from 0, but reads as 0, false or "".
// Booleans, enumerations and colours are numbers.
class Variant {
public:
    Variant() = default;
    template <class T>
    requires std::is_arithmetic_v<T> Variant(T number) : value_(static_cast<double>(number)) {}
    template <class T>
    requires std::is_enum_v<T> Variant(T choice) : Variant(static_cast<std::underlying_type_t<T>>(choice)) {}
    Variant(std::wstring text) : value_(std::move(text)) {}
    Variant(const wchar_t* text) : value_(std::wstring(text)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

    // A text that is no number reads as 0.
    double AsFloat() const;
    int AsInteger() const { return SafeRound(AsFloat()); }
    bool AsBoolean() const { return AsFloat() != 0; }
    // A number in its shortest form, always with "." and never as "-0".
    std::wstring AsString() const;

    // An integer or an enumeration is cut to its own width.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, std::wstring>) {
            return AsString();
        } else if constexpr (std::same_as<T, bool> || std::floating_point<T>) {
            return static_cast<T>(AsFloat());
        } else {
            return static_cast<T>(RoundHalfAwayFromZero(AsFloat()));
        }
    }

    // A text equals the number that it spells.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::variant<std::monostate, double, std::wstring> value_;
};

// What a row shows for two objects: their value if they agree, else nothing.
Variant MergeVariant(const Variant& a, const Variant& b);

// Maps a value from one range onto another; halves round away from zero before `toLow` is added.
// Nothing stays nothing.
Variant RescaleVariant(const Variant& value, int fromLow, int fromHigh, int toLow, int toHigh);
// For a control that runs the other way from the stored value.
Variant ReverseVariant(const Variant& value, int low, int high);

}  // namespace sorvex
