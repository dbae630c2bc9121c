#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvex {

// The user's decimal separator, which everything below writes and reads.
wchar_t DecimalSeparator();

// Formats by a pattern of up to three sections, "positive;negative;zero". In a section "0" is a digit that is
// always shown, "#" one shown when significant and "." the decimal point, and a "," among the digits groups the
// thousands; all else is printed as it stands. Halves round away from zero, and a value that rounds to zero counts as
// zero.
std::wstring FormatNumber(std::wstring_view pattern, long double value);

// With exactly that many decimals (0..9).
std::wstring FormatFixed(long double value, int decimals);

// The same text with "." for the user's separator, as the settings editor's number boxes read and show numbers.
std::wstring WithDecimalPoint(std::wstring_view text);

// Appends a finite value with up to 15 significant digits; below 0.00001 and from 1E15 up, with an exponent.
void AppendGeneralNumber(std::wstring& text, long double value);

// A finite decimal number, with either the user's separator or a point.
std::optional<long double> ParseNumber(std::wstring_view text);

}  // namespace sorvex
