#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Scope.h"
#include "platform/Text.h"

namespace sorvex {

// The lyrics files that are fixed for a title and an author: the lines "title|author=path" of "Corresponds.txt".
// The file is written when the object ends, if it is missing or the list has changed.
class Correspondences : Pinned {
public:
    explicit Correspondences(const std::wstring& dataFolder);
    ~Correspondences();

    // Neither letter case nor blanks in the author's name count. Only lyrics files are ever found.
    std::optional<std::wstring> Find(std::wstring_view title, std::wstring_view author) const;
    // What holds a control character is not stored.
    void Set(std::wstring_view title, std::wstring_view author, std::wstring_view path);

private:
    std::wstring fileName_;
    Strings lines_;
    bool read_ = false;
    bool changed_ = false;
};

}  // namespace sorvex
