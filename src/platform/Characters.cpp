#include "platform/Characters.h"

#include <windows.h>

namespace sorvex {
namespace {

// What U+FF61 and the half-width characters after it stand for.
constexpr std::u32string_view kHalfWidthKana =
    U"。「」、・をぁぃぅぇぉゃゅょっーあいうえおかきくけこさしすせそたちつてと"
    U"なにぬねのはひふへほまみむめもやゆよらりるれろわん゛゜";
static_assert(kHalfWidthKana.size() == U'ﾟ' - U'｡' + 1);

// The voiced form of a hiragana, or 0 if the two do not combine.
char32_t Voiced(char32_t kana, char32_t mark) {
    const auto isOneOf = [kana](std::u32string_view set) { return set.find(kana) != set.npos; };
    if (mark == U'゜' || mark == U'\u309A') return isOneOf(U"はひふへほ") ? kana + 2 : 0;
    if (mark != U'゛' && mark != U'\u3099') return 0;
    if (kana == U'う') return U'ゔ';
    return isOneOf(U"かきくけこさしすせそたちつてとはひふへほ") ? kana + 1 : 0;
}

}  // namespace

char32_t LooseKey(char32_t c) {
    if (c >= U'！' && c <= U'～') c -= U'！' - U'!';
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    if (c == U'\u3000') return U' ';
    if (c >= U'ァ' && c <= U'ヶ') return c - (U'ァ' - U'ぁ');
    if (c >= U'｡' && c <= U'ﾟ') return kHalfWidthKana[c - U'｡'];
    if (c > 0xFFFF) return c;
    auto unit = static_cast<wchar_t>(c);
    CharLowerBuffW(&unit, 1);
    return unit;
}

std::vector<Character> ReadCharacters(std::wstring_view text, Comparing comparing) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        Character c{text[i], text[i], i};
        if (i + 1 < text.size() && IS_SURROGATE_PAIR(text[i], text[i + 1])) {
            c.written = c.key = 0x10000 + ((c.written & 0x3FF) << 10 | (text[++i] & 0x3FF));
        } else if (comparing == Comparing::Loosely) {
            c.key = LooseKey(c.written);
            if (const char32_t voiced = characters.empty() ? 0 : Voiced(characters.back().key, c.key)) {
                characters.back().written = characters.back().key = voiced;
                continue;
            }
        }
        characters.push_back(c);
    }
    return characters;
}

}  // namespace sorvex
