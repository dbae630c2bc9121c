#pragma once

#include <string_view>

#include "platform/Canvas.h"
#include "platform/Error.h"

namespace sorvex {

class EConvertColorStringError : public Error {
public:
    using Error::Error;
};

// Reads "#RRGGBB", "$BBGGRR" or one of the 140 web colour names.
Color ColorFromString(std::wstring_view text);
Color ColorFromStringDef(std::wstring_view text, Color defaultColor);

// Reads a list of "bold", "italic", "underline" and "strikeout"; other words are ignored.
FontStyles FontStylesFromString(std::wstring_view text);

}  // namespace sorvex
