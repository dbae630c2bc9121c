#pragma once

#include <string>

namespace sorvex {

#define SORVEX_TEXT(key, name, text) name = key,
enum class CaptionText {
#include "foundation/texts/Captions.inc"
};
enum class NameText {
#include "foundation/texts/Names.inc"
};
enum class ValueText {
#include "foundation/texts/Values.inc"
};
enum class EtcText {
#include "foundation/texts/Etc.inc"
};
#undef SORVEX_TEXT

// The texts of the user interface: Japanese, unless a language file replaces them.
class TSTR {
public:
    static const std::wstring& Caption(CaptionText text);
    static const std::wstring& Name(NameText text);
    static const std::wstring& Value(ValueText text);
    static const std::wstring& Etc(EtcText text);
};

// The entry that stands `steps` places behind `first` in its table.
template <class Text>
constexpr Text TextAfter(Text first, auto steps) {
    return static_cast<Text>(static_cast<int>(first) + static_cast<int>(steps));
}

// Marks a label whose value is given in tens of hertz.
std::wstring TimesTenCaption(const std::wstring& caption);

// In points.
inline constexpr int LanguageFontSize = 9;

// The language file is an INI file in the system's code page or, behind a byte-order mark, in UTF-16.
// A file that is missing or unreadable changes nothing.
void LoadLanguageFile(const std::wstring& path);
void SaveLanguageFile(const std::wstring& path);

}  // namespace sorvex
