#include "platform/NumberText.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Locale.h"
#include "platform/Text.h"

namespace sorvex {
namespace {

constexpr std::wstring_view kPlaceholders = L"0#.";
constexpr int kMaxDigits = 18;

wchar_t ThousandsSeparator() {
    static const wchar_t separator = LocaleCharacter(LOCALE_STHOUSAND, L',');
    return separator;
}

// The number is given in units of its last decimal.
void AppendDecimal(std::wstring& text, std::uint64_t scaled, std::size_t decimals, std::size_t leastWhole,
                   bool grouped = false) {
    const auto start = static_cast<std::ptrdiff_t>(text.size());
    for (std::size_t place = 0; scaled != 0 || place < decimals + leastWhole; ++place, scaled /= 10) {
        if (grouped && place > decimals && (place - decimals) % 3 == 0) text += ThousandsSeparator();
        text += static_cast<wchar_t>(L'0' + scaled % 10);
        if (place + 1 == decimals) text += DecimalSeparator();
    }
    std::reverse(text.begin() + start, text.end());
}

// One section of a pattern, taken apart.
struct Section {
    std::wstring_view prefix;
    std::wstring_view whole;
    std::wstring_view fraction;
    std::wstring_view suffix;

    explicit Section(std::wstring_view text) {
        const std::size_t first = std::min(text.find_first_of(kPlaceholders), text.size());
        const std::size_t end = std::min(text.find_first_not_of(L"0#.,", first), text.size());
        const std::wstring_view digits = text.substr(first, end - first);
        const std::size_t point = digits.find(L'.');
        prefix = text.substr(0, first);
        whole = digits.substr(0, point);
        if (point != digits.npos) fraction = digits.substr(point + 1, kMaxDigits / 2);
        suffix = text.substr(end);
    }

    // The magnitude in units of the last decimal.
    std::uint64_t Scale(long double magnitude) const {
        for (std::size_t i = 0; i < fraction.size(); ++i) magnitude *= 10;
        // The nudge keeps a decimal half, such as 2.675, from rounding down because binary cannot hold it.
        return static_cast<std::uint64_t>(std::min(magnitude * (1 + 1e-15L) + 0.5L, 1e18L));
    }

    void Append(std::wstring& text, std::uint64_t scaled) const {
        text += prefix;
        if (!whole.empty() || !fraction.empty()) AppendDigits(text, scaled);
        text += suffix;
    }

    void AppendDigits(std::wstring& text, std::uint64_t scaled) const {
        std::size_t decimals = fraction.size();
        for (; decimals > fraction.rfind(L'0') + 1 && scaled % 10 == 0; --decimals) scaled /= 10;
        const std::size_t leastWhole = whole.size() - std::min(whole.find(L'0'), whole.size());
        const bool grouped = whole.find(L',') != whole.npos;
        AppendDecimal(text, scaled, decimals, leastWhole, grouped);
    }
};

std::wstring_view NthSection(std::wstring_view pattern, int index) {
    for (; index > 0; --index) {
        const std::size_t end = pattern.find(L';');
        if (end == pattern.npos) return {};
        pattern.remove_prefix(end + 1);
    }
    return pattern.substr(0, pattern.find(L';'));
}

}  // namespace

wchar_t DecimalSeparator() {
    static const wchar_t separator = LocaleCharacter(LOCALE_SDECIMAL, L'.');
    return separator;
}

std::wstring FormatNumber(std::wstring_view pattern, long double value) {
    if (std::isnan(value)) return L"NAN";
    if (std::isinf(value)) return value < 0 ? L"-INF" : L"INF";

    const std::wstring_view positive = NthSection(pattern, 0);
    const std::wstring_view negative = NthSection(pattern, 1);
    const std::wstring_view zero = NthSection(pattern, 2);
    const Section section(value < 0 && !negative.empty() ? negative : positive);
    const std::uint64_t scaled = section.Scale(std::fabs(value));

    std::wstring text;
    if (scaled == 0) {
        Section(zero.empty() ? positive : zero).Append(text, 0);
    } else {
        if (value < 0 && negative.empty()) text += L'-';
        section.Append(text, scaled);
    }
    return text;
}

std::wstring FormatFixed(long double value, int decimals) {
    constexpr std::wstring_view kPattern = L"0.000000000";
    return FormatNumber(kPattern.substr(0, 2 + std::max(decimals, 0)), value);
}

std::wstring WithDecimalPoint(std::wstring_view text) {
    const wchar_t separator = DecimalSeparator();
    return ReplaceAll(text, {&separator, 1}, L".");
}

void AppendGeneralNumber(std::wstring& text, long double value) {
    constexpr int kDigits = 15;
    if (value < 0) text += L'-';
    const long double magnitude = std::fabs(value);
    int exponent = magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
    const long double rounded = std::round(magnitude * std::pow(10.0L, kDigits - 1 - exponent));
    auto digits = static_cast<std::uint64_t>(rounded);
    if (rounded >= 1e15L) digits /= 10, ++exponent;

    const bool scientific = exponent < -5 || exponent >= kDigits;
    int decimals = kDigits - 1 - (scientific ? 0 : exponent);
    for (; decimals > 0 && digits % 10 == 0; --decimals) digits /= 10;
    AppendDecimal(text, digits, decimals, 1);
    if (!scientific) return;
    text += exponent < 0 ? L"E-" : L"E";
    AppendDecimal(text, std::abs(exponent), 0, 1);
}

std::optional<long double> ParseNumber(std::wstring_view text) {
    text = Trim(text);
    const auto takeSign = [&text] {
        const bool negative = text.starts_with(L'-');
        if (negative || text.starts_with(L'+')) text.remove_prefix(1);
        return negative ? -1 : 1;
    };
    const auto takeDigits = [&text](long double& number) {
        int count = 0;
        for (; !text.empty() && text.front() >= L'0' && text.front() <= L'9'; text.remove_prefix(1), ++count) {
            number = number * 10 + (text.front() - L'0');
        }
        return count;
    };

    const int sign = takeSign();
    long double mantissa = 0;
    const int wholeDigits = takeDigits(mantissa);
    int decimals = 0;
    if (text.starts_with(L'.') || text.starts_with(DecimalSeparator())) {
        text.remove_prefix(1);
        decimals = takeDigits(mantissa);
    }
    long double exponent = 0;
    if (text.starts_with(L'E') || text.starts_with(L'e')) {
        text.remove_prefix(1);
        const int exponentSign = takeSign();
        if (takeDigits(exponent) == 0) return std::nullopt;
        exponent *= exponentSign;
    }
    if (wholeDigits + decimals == 0 || !text.empty()) return std::nullopt;

    exponent -= decimals;
    const long double power = std::pow(10.0L, std::fabs(exponent));
    const long double value = sign * (exponent < 0 ? mantissa / power : mantissa * power);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace sorvex
