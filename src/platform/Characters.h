#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace sorvex {

enum class Comparing {
    Exactly,
    Loosely,  // letter case, full and half width, and hiragana and katakana make no difference
};

// One character of a text. It takes two code units if it is a surrogate pair or, compared loosely, a kana followed
// by its voicing mark.
struct Character {
    char32_t written;
    char32_t key;        // the same for characters that count as equal
    std::size_t offset;  // in the text
};

std::vector<Character> ReadCharacters(std::wstring_view text, Comparing comparing);

char32_t LooseKey(char32_t character);

}  // namespace sorvex
