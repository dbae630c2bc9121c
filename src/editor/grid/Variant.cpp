/*
 * Converts, compares and rescales a value that is empty, a number or text. Empty counts as 0 when
 * read as a number, yet equals only another empty value.
 */
#include "editor/grid/Variant.h"

#include <array>
#include <charconv>

#include "platform/NumberText.h"

namespace sorvex {

double Variant::AsFloat() const {
    if (const auto* text = std::get_if<std::wstring>(&value_)) {
        return static_cast<double>(ParseNumber(*text).value_or(0));
    }
    return IsEmpty() ? 0 : std::get<double>(value_);
}

std::wstring Variant::AsString() const {
    if (const auto* text = std::get_if<std::wstring>(&value_)) return *text;
    if (IsEmpty()) return {};
    constexpr int kDigits = 15;
    std::array<char, 32> digits;
    // Turns a negative zero into 0, which would otherwise print as "-0".
    const double number = AsFloat() == 0 ? 0 : AsFloat();
    // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as "0.3".
    char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, kDigits).ptr;
    return {digits.begin(), end};
}

bool operator==(const Variant& a, const Variant& b) {
    if (a.value_.index() == b.value_.index()) return a.value_ == b.value_;
    if (a.IsEmpty() || b.IsEmpty()) return false;
    const Variant& text = std::holds_alternative<std::wstring>(a.value_) ? a : b;
    // The text "5.0" equals the number 5, but "abc" does not equal 0, although AsFloat reads it as
    // 0.
    return ParseNumber(text.AsString()) && a.AsFloat() == b.AsFloat();
}

Variant MergeVariant(const Variant& a, const Variant& b) {
    return a == b ? a : Variant();
}

// Maps 25 from 0 to 100 onto 0 to 200 as 50. Nothing is clamped, so 120 becomes 240.
Variant RescaleVariant(const Variant& value, int fromLow, int fromHigh, int toLow, int toHigh) {
    if (value.IsEmpty()) return value;
    if (fromLow == fromHigh) return toLow;
    // Multiplying first keeps a half exactly a half.
    const Extended offset = Extended(toHigh - toLow) * (value.AsFloat() - fromLow) / (fromHigh - fromLow);
    return std::int64_t{toLow} + SafeRound(offset);
}

// Mirrors the value by swapping the target's ends: 3 in 0 to 10 becomes 10 - 3 = 7.
Variant ReverseVariant(const Variant& value, int low, int high) {
    return RescaleVariant(value, low, high, high, low);
}

}  // namespace sorvex
