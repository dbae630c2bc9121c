/*
 * Compiles its format once, when constructed, and builds a page's text anew at each request by
 * letting the segments append in order.
 */
#include "engine/information/InformationManager.h"

#include <algorithm>

namespace sorvex {

TInformationManager::TInformationManager(std::wstring format)
    : format_(std::move(format)), pages_(CompileFormat(format_)) {}

void TInformationManager::SetPageIndex(int index) {
    if (index >= 0 && index < GetPageCount()) pageIndex_ = index;
}

void TInformationManager::GetPageText(int page, std::wstring& text) const {
    // A wrong page throws here, before the caller's text is cleared.
    const auto& segments = pages_.at(page < 0 ? pageIndex_ : page).segments;
    // One reading serves all segments, so their times agree; it is skipped when none needs it.
    const PlayerTimes times =
        std::ranges::any_of(segments, &TStringOrFunc::usesPlayerTime) ? PlayerTimes::Read() : PlayerTimes();
    text.clear();
    for (const TStringOrFunc& segment : segments) segment.append(text, times);
}

std::wstring TInformationManager::GetPageText(int page) const {
    std::wstring text;
    GetPageText(page, text);
    return text;
}

}  // namespace sorvex
