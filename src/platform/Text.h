#pragma once

#include <windows.h>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvex {

using Strings = std::vector<std::wstring>;

// An entry of a list to choose from: what the user reads, and what is stored.
struct CaptionedValue {
    std::wstring caption;
    std::wstring value;

    friend bool operator==(const CaptionedValue&, const CaptionedValue&) = default;
};
using CaptionedValues = std::vector<CaptionedValue>;

std::wstring FromCodePage(std::string_view bytes, UINT codePage = CP_ACP);
std::string ToCodePage(std::wstring_view text, UINT codePage = CP_ACP);
// Whether the system's code page holds every character of the text.
bool FitsSystemCodePage(std::wstring_view text);

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b);
// As the user's language orders them.
bool SortsBefore(std::wstring_view a, std::wstring_view b);
std::wstring ToLower(std::wstring_view text);
std::wstring ToUpper(std::wstring_view text);

// Both drop blanks and control characters.
std::wstring_view Trim(std::wstring_view text);
std::wstring_view TrimRight(std::wstring_view text);

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to);
std::wstring Join(std::span<const std::wstring> items, std::wstring_view separator);

// A decimal number, or a hexadecimal one behind "$". Leading blanks and a sign are allowed.
std::optional<int> ParseInt(std::wstring_view text);

// Splits at any of the delimiters. Blanks around a token are dropped, a token may be double-quoted, and a
// delimiter at the very end yields an empty token.
Strings SplitDelimitedText(std::wstring_view delimiters, std::wstring_view text);

// Comma text: items part at commas and at blanks; an item that holds either, or a quote, is double-quoted.
Strings SplitCommaText(std::wstring_view text, wchar_t comma = L',');
std::wstring JoinCommaText(std::span<const std::wstring> items);

namespace detail {
inline std::wstring ToText(std::wstring_view text) {
    return std::wstring(text);
}
std::wstring ToText(std::integral auto number) {
    return std::to_wstring(number);
}
std::wstring Substitute(std::wstring_view pattern, std::initializer_list<std::wstring> arguments);
}  // namespace detail

// Puts texts and integers, in order, in the place of each "{}".
std::wstring Format(std::wstring_view pattern, const auto&... arguments) {
    return detail::Substitute(pattern, {detail::ToText(arguments)...});
}

}  // namespace sorvex
