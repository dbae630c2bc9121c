#pragma once

#include <string>
#include <string_view>

#include "platform/PatternProgram.h"
#include "platform/Text.h"

namespace sorvex {

// A regular expression of literals, ".", classes, groups, "|", "*", "+", "?", "^" and "$". A backslash takes the
// meaning from the next character, but for the classes \d, \s and \w. Of the leftmost matches the longest counts.
// Finding one takes time in proportion to the text's length times the pattern's, whatever they hold.
class Pattern {
public:
    // Throws an Error if the pattern is malformed.
    Pattern(std::wstring_view pattern, Comparing comparing);

    // The pattern that stands for just this text, in a class as well.
    static std::wstring Quote(std::wstring_view text);

    bool IsFoundIn(std::wstring_view text) const;
    // What lies before, between and after the matches. Empty matches are skipped.
    Strings Split(std::wstring_view text) const;
    std::wstring ReplaceAll(std::wstring_view text, std::wstring_view with) const { return Join(Split(text), with); }

private:
    Comparing comparing_;
    PatternProgram program_;
};

}  // namespace sorvex
