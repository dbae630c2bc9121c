/*
 * Converts between bytes and wide text and cuts text into lines. DecodeText lets a leading mark
 * replace the requested code and removes it before converting. The stored-text pair builds on
 * this: DecodeStoredText reads whatever EncodeStoredText has written, with or without the mark.
 */
#include "engine/lyrics/CharacterCode.h"

#include <algorithm>
#include <utility>

namespace sorvex {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::pair<std::string_view, CharacterCode> kMarks[] = {
    {kUtf8Mark, CharacterCode::Utf8}, {"\xFF\xFE", CharacterCode::Utf16}, {"\xFE\xFF", CharacterCode::Utf16BigEndian}};

std::wstring FromUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring text(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The flag, as 0 or 1, selects which byte of a pair is the low one: 41 00 in little-endian
        // order gives U+0041. An odd last byte is dropped.
        text[i] = MAKEWORD(bytes[2 * i + bigEndian], bytes[2 * i + !bigEndian]);
    }
    return text;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes, CharacterCode requested, UINT ansiCodePage) {
    CharacterCode code = requested;
    const auto mark = std::ranges::find_if(kMarks, [bytes](const auto& m) { return bytes.starts_with(m.first); });
    if (mark != std::end(kMarks)) {
        bytes.remove_prefix(mark->first.size());
        code = mark->second;
    }
    switch (code) {
        case CharacterCode::Ansi: return {FromCodePage(bytes, ansiCodePage), code};
        case CharacterCode::Utf16: return {FromUtf16(bytes, false), code};
        case CharacterCode::Utf16BigEndian: return {FromUtf16(bytes, true), code};
        case CharacterCode::Utf8: return {FromCodePage(bytes, CP_UTF8), code};
        default: return {{}, code};
    }
}

std::string EncodeStoredText(std::wstring_view text) {
    const std::string narrow = ToCodePage(text);
    // Decoding again reveals both characters lost in the code page and narrow bytes that happen to
    // begin like a byte-order mark.
    return DecodeStoredText(narrow) == text ? narrow : std::string(kUtf8Mark) + ToCodePage(text, CP_UTF8);
}

std::wstring DecodeStoredText(std::string_view bytes) {
    return DecodeText(bytes, CharacterCode::Ansi, CP_ACP).text;
}

Strings SplitLines(std::wstring_view text) {
    Strings lines;
    for (text = text.substr(0, text.find(L'\0')); !text.empty();) {
        // The stored line's size tells how much to skip. "a", CR LF, CR LF, "b" gives "a", an
        // empty line and "b".
        text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of(L"\r\n"))).size());
        if (text.starts_with(L'\r')) text.remove_prefix(1);
        if (text.starts_with(L'\n')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace sorvex
