#pragma once

#include <string>

#include "platform/Text.h"

namespace sorvex {

// A "PictureFile" with the playing media's folder in the place of a leading "%". Without one the sign stays.
std::wstring ResolvePicturePath(const std::wstring& setting);

struct PictureScan {
    bool subFolders = false;
    bool omitSmallSize = false;  // leaves out what is too small to fill a screen
};

// The pictures of a folder, sorted by name, and then those of each folder below it.
class TFilenameList {
public:
    TFilenameList() = default;
    TFilenameList(const std::wstring& folder, PictureScan scan);

    bool IsEmpty() const { return files_.empty(); }
    int GetCount() const { return static_cast<int>(files_.size()); }
    // Both give an empty path when there is no such file.
    std::wstring GetFileName(int index) const;
    std::wstring GetRandomFileName() const;

private:
    Strings files_;
};

}  // namespace sorvex
