#include "engine/lyrics/LyricsNames.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/Files.h"

namespace sorvex {
namespace {

constexpr int kExactSpellingBonus = 5;

// A title of nothing but disregarded characters counts as it is.
Strings PiecesOfTitle(std::wstring_view title, const Pattern& disregarded) {
    Strings pieces = disregarded.Split(title);
    return Join(pieces, L"").empty() ? Strings{std::wstring(title)} : pieces;
}

std::wstring KeyPattern(Strings pieces) {
    for (std::wstring& piece : pieces) piece = Pattern::Quote(piece);
    return Join(pieces, L".?");
}

}  // namespace

std::optional<int> LyricsExtensionIndex(std::wstring_view fileName) {
    for (int i = 0; i < std::ssize(kLyricsExtensions); ++i) {
        if (EqualsIgnoreCase(ExtensionOf(fileName), kLyricsExtensions[i])) return i;
    }
    return std::nullopt;
}

Strings SplitSearchPath(std::wstring_view searchPath) {
    Strings folders = SplitCommaText(searchPath, L';');
    std::erase_if(folders, [](const std::wstring& folder) { return Trim(folder).empty(); });
    return folders;
}

std::wstring MakeDisregardPattern(std::wstring_view characters, std::wstring_view pattern) {
    Strings alternatives;
    if (!characters.empty()) alternatives.push_back(Format(L"[{}]", Pattern::Quote(characters)));
    if (!pattern.empty() && Attempt([&] { CompilePattern(pattern, Comparing::Loosely); })) {
        alternatives.emplace_back(pattern);
    }
    return Join(alternatives, L"|");
}

TitleMatcher::TitleMatcher(std::wstring_view title, const Pattern& disregarded)
    : TitleMatcher(PiecesOfTitle(title, disregarded)) {}

TitleMatcher::TitleMatcher(Strings pieces)
    : keyLength_(Join(pieces, L"").size()),
      loose_(KeyPattern(pieces), Comparing::Loosely),
      exact_(KeyPattern(pieces), Comparing::Exactly) {}

std::optional<int> TitleMatcher::Score(std::wstring_view fuzzyName) const {
    if (keyLength_ == 0 || !loose_.IsFoundIn(fuzzyName)) return std::nullopt;
    const auto [shorter, longer] = std::minmax({keyLength_, fuzzyName.size()});
    return 10 * static_cast<int>(100 * shorter / longer) + (exact_.IsFoundIn(fuzzyName) ? kExactSpellingBonus : 0);
}

std::wstring MakeFileMask(std::wstring_view title, const Pattern& disregarded) {
    constexpr std::wstring_view kReserved = L"\\/:*\"<>|";
    std::wstring mask = disregarded.ReplaceAll(title, L"?");
    std::ranges::replace_if(
        mask, [&](wchar_t c) { return c < L' ' || kReserved.find(c) != kReserved.npos; }, L'?');
    return L'*' + mask + L'*';
}

}  // namespace sorvex
