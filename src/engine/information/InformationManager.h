#pragma once

#include <string>
#include <vector>

#include "engine/information/InformationFormat.h"

namespace sorvex {

// A compiled information format, which gives the present text of any of its pages.
// Asking about a page that it does not have throws.
class TInformationManager {
public:
    explicit TInformationManager(std::wstring format = {});

    const std::wstring& GetFormat() const { return format_; }

    // At least 1.
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    int GetPageIndex() const { return pageIndex_; }
    // An index out of range changes nothing.
    void SetPageIndex(int index);
    // Both go round.
    int GetNextPageIndex() const { return (pageIndex_ + 1) % GetPageCount(); }
    int NextPage() { return pageIndex_ = GetNextPageIndex(); }

    // How often the page's text changes, in milliseconds.
    Extended GetPageInterval(int page) const { return pages_.at(page).interval; }
    bool IsPageTimed(int page) const { return GetPageInterval(page) < kUntimedInterval; }
    const TReplaceInfoPageData& GetPageData(int page) const { return pages_.at(page).data; }

    // A negative page is the current one. The first form reuses the memory of `text`.
    void GetPageText(int page, std::wstring& text) const;
    std::wstring GetPageText(int page = -1) const;

private:
    std::wstring format_;
    std::vector<InformationPage> pages_;
    int pageIndex_ = 0;
};

}  // namespace sorvex
