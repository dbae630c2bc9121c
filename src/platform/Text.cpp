#include "platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sorvex {
namespace {

bool IsBlank(wchar_t c) {
    return c <= L' ';
}

void SkipBlanks(std::wstring_view& text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

bool Skip(std::wstring_view& text, wchar_t c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

// Takes the rest of a token whose opening quote has been skipped.
std::wstring TakeQuoted(std::wstring_view& text) {
    std::wstring token;
    while (!text.empty()) {
        if (Skip(text, L'"') && !text.starts_with(L'"')) break;
        token += text.front();
        text.remove_prefix(1);
    }
    return token;
}

Strings Split(std::wstring_view text, std::wstring_view delimiters, bool blanksEndTokens) {
    const auto isDelimiter = [&](wchar_t c) { return delimiters.find(c) != delimiters.npos; };
    const auto endsToken = [&](wchar_t c) { return isDelimiter(c) || (blanksEndTokens && IsBlank(c)); };

    Strings tokens;
    text = text.substr(0, text.find(L'\0'));
    SkipBlanks(text);
    while (!text.empty()) {
        if (Skip(text, L'"')) {
            tokens.push_back(TakeQuoted(text));
        } else {
            const std::wstring_view token(text.begin(), std::ranges::find_if(text, endsToken));
            tokens.emplace_back(token.substr(0, token.find_last_not_of(L' ') + 1));
            text.remove_prefix(token.size());
        }
        SkipBlanks(text);
        if (!text.empty() && isDelimiter(text.front())) {
            text.remove_prefix(1);
            SkipBlanks(text);
            if (text.empty()) tokens.emplace_back();
        }
    }
    return tokens;
}

int DigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return 16;
}

int Length(const auto& text) {
    return static_cast<int>(text.size());
}

}  // namespace

std::wstring FromCodePage(std::string_view bytes, UINT codePage) {
    std::wstring text(MultiByteToWideChar(codePage, 0, bytes.data(), Length(bytes), nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), Length(bytes), text.data(), Length(text));
    return text;
}

std::string ToCodePage(std::wstring_view text, UINT codePage) {
    std::string bytes(WideCharToMultiByte(codePage, 0, text.data(), Length(text), nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), Length(text), bytes.data(), Length(bytes), nullptr, nullptr);
    return bytes;
}

bool FitsSystemCodePage(std::wstring_view text) {
    return FromCodePage(ToCodePage(text)) == text;
}

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() &&
           (a.empty() || CompareStringOrdinal(a.data(), Length(a), b.data(), Length(b), TRUE) == CSTR_EQUAL);
}

bool SortsBefore(std::wstring_view a, std::wstring_view b) {
    if (a.empty() || b.empty()) return !b.empty();
    return CompareStringW(LOCALE_USER_DEFAULT, 0, a.data(), Length(a), b.data(), Length(b)) == CSTR_LESS_THAN;
}

std::wstring ToLower(std::wstring_view text) {
    std::wstring lower(text);
    CharLowerBuffW(lower.data(), Length(lower));
    return lower;
}

std::wstring ToUpper(std::wstring_view text) {
    std::wstring upper(text);
    CharUpperBuffW(upper.data(), Length(upper));
    return upper;
}

std::wstring_view Trim(std::wstring_view text) {
    SkipBlanks(text);
    return TrimRight(text);
}

std::wstring_view TrimRight(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
    std::wstring result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    result.append(text);
    return result;
}

std::wstring Join(std::span<const std::wstring> items, std::wstring_view separator) {
    std::wstring text;
    for (const std::wstring& item : items) {
        if (&item != items.data()) text += separator;
        text += item;
    }
    return text;
}

std::optional<int> ParseInt(std::wstring_view text) {
    while (Skip(text, L' ')) continue;
    const bool negative = Skip(text, L'-');
    if (!negative) Skip(text, L'+');
    const bool hexadecimal = Skip(text, L'$');
    if (text.empty()) return std::nullopt;

    // A hexadecimal number may fill all 32 bits.
    const int base = hexadecimal ? 16 : 10;
    const std::int64_t limit = hexadecimal ? 0xFFFFFFFF : std::int64_t{std::numeric_limits<int>::max()} + negative;
    std::int64_t value = 0;
    for (const wchar_t c : text) {
        value = value * base + DigitValue(c);
        if (DigitValue(c) >= base || value > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

Strings SplitDelimitedText(std::wstring_view delimiters, std::wstring_view text) {
    return Split(text, delimiters, false);
}

Strings SplitCommaText(std::wstring_view text, wchar_t comma) {
    return Split(text, {&comma, 1}, true);
}

std::wstring JoinCommaText(std::span<const std::wstring> items) {
    if (items.size() == 1 && items[0].empty()) return L"\"\"";
    const auto needsQuotes = [](wchar_t c) { return IsBlank(c) || c == L',' || c == L'"'; };
    Strings written(items.begin(), items.end());
    for (std::wstring& item : written) {
        if (std::ranges::any_of(item, needsQuotes)) item = Format(L"\"{}\"", ReplaceAll(item, L"\"", L"\"\""));
    }
    return Join(written, L",");
}

std::wstring detail::Substitute(std::wstring_view pattern, std::initializer_list<std::wstring> arguments) {
    std::wstring text;
    for (const std::wstring& argument : arguments) {
        const std::size_t at = pattern.find(L"{}");
        if (at == pattern.npos) break;
        text.append(pattern.substr(0, at)).append(argument);
        pattern.remove_prefix(at + 2);
    }
    text.append(pattern);
    return text;
}

}  // namespace sorvex
