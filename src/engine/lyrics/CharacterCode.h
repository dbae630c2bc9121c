#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace sorvex {

enum class CharacterCode : std::uint8_t {
    Ansi,  // the thread's code page: Shift-JIS on a Japanese system
    Utf16,
    Utf16BigEndian,
    Utf8,
};

struct DecodedText {
    std::wstring text;
    CharacterCode code;  // the one that was used
};

// A byte-order mark overrules the requested code. An unknown code gives no text.
DecodedText DecodeText(std::string_view bytes, CharacterCode requested, UINT ansiCodePage = CP_THREAD_ACP);

// For the files that the search keeps: the system's code page or, for a text that it cannot hold, marked UTF-8.
std::string EncodeStoredText(std::wstring_view text);
std::wstring DecodeStoredText(std::string_view bytes);

// Cuts at every CR, LF or CR LF. The text ends at its first NUL, and a final line break adds no line.
Strings SplitLines(std::wstring_view text);

}  // namespace sorvex
