/*
 * Keeps the list that fixes a lyrics file for a title and an author. The constructor loads the
 * lines, Find and Set work on them in memory, and the destructor writes them back. Both build the
 * same line start, so a line stored by Set is matched by a later Find.
 */
#include "engine/lyrics/Correspondences.h"

#include <algorithm>

#include "engine/lyrics/CharacterCode.h"
#include "engine/lyrics/LyricsNames.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace sorvex {
namespace {

std::wstring LineStart(std::wstring_view title, std::wstring_view author) {
    // Title "Sky" and author "A B" give "Sky|AB=". Ideographic blanks are removed too, but the
    // title keeps its blanks.
    return Format(L"{}|{}=", title, ReplaceAll(ReplaceAll(author, L" ", L""), L"\u3000", L""));
}

bool StartsWith(std::wstring_view line, std::wstring_view start) {
    return EqualsIgnoreCase(line.substr(0, start.size()), start);
}

}  // namespace

Correspondences::Correspondences(const std::wstring& dataFolder) : fileName_(dataFolder + L"Corresponds.txt") {
    read_ = Attempt([this] { lines_ = SplitLines(DecodeStoredText(ReadFileBytes(fileName_))); });
}

// A file that could not be read is never written over.
Correspondences::~Correspondences() {
    if (FileExists(fileName_) && !(read_ && changed_)) return;
    Attempt([this] {
        std::wstring text;
        for (const std::wstring& line : lines_) text += line + L"\r\n";
        ReplaceFileBytes(fileName_, EncodeStoredText(text));
    });
}

std::optional<std::wstring> Correspondences::Find(std::wstring_view title, std::wstring_view author) const {
    const std::wstring start = LineStart(title, author);
    for (const std::wstring& line : lines_) {
        if (!StartsWith(line, start)) continue;
        // A match whose path lacks a lyrics extension is passed over, and the search goes on.
        if (std::wstring path = line.substr(start.size()); LyricsExtensionIndex(path)) return path;
    }
    return std::nullopt;
}

void Correspondences::Set(std::wstring_view title, std::wstring_view author, std::wstring_view path) {
    const std::wstring start = LineStart(title, author);
    const std::wstring line = start + std::wstring(path);
    // A line break inside an entry would split it in two at the next load.
    if (std::ranges::any_of(line, [](wchar_t c) { return c < L' '; })) return;
    std::erase_if(lines_, [&](const std::wstring& old) { return StartsWith(old, start); });
    lines_.push_back(line);
    std::ranges::stable_sort(lines_, {}, ToUpper);
    changed_ = true;
}

}  // namespace sorvex
