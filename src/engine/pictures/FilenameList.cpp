/*
 * Gathers the pictures of a folder into a list of full paths, to be fetched by index or at random.
 * The constructor does all the walking, filtering and sorting, so later changes in the folder do
 * not show in an existing list.
 */
#include "engine/pictures/FilenameList.h"

#include <algorithm>

#include "foundation/Library.h"
#include "foundation/MediaInformation.h"
#include "foundation/Random.h"
#include "platform/FolderWalk.h"

namespace sorvex {
namespace {

struct PictureType {
    std::wstring_view extension;
    std::uint64_t smallBelow;  // bytes
};

// The shift by 10 turns kilobytes into bytes, so 100 << 10 is 102400. A limit of 0 means that the
// type is never left out for its size.
constexpr PictureType PictureExtensions[] = {
    {L".bmp", 1024 << 10}, {L".jpg", 100 << 10}, {L".jpeg", 100 << 10}, {L".png", 80 << 10},
    {L".gif", 80 << 10},   {L".emf", 0},         {L".wmf", 0},
};

// With omitSmallSize, a file of 90 KB is dropped as .jpg but kept as .png.
bool IsWanted(const FolderEntry& file, bool omitSmallSize) {
    return file.IsNormalFile() && std::ranges::any_of(PictureExtensions, [&](const PictureType& type) {
               return EqualsIgnoreCase(ExtensionOf(file.name), type.extension) &&
                      (!omitSmallSize || file.size >= type.smallBelow);
           });
}

}  // namespace

std::wstring ResolvePicturePath(const std::wstring& setting) {
    const std::wstring_view folder = FolderOf(TMediaInformation::GetSourceURL());
    // An empty setting fails the test for the sign, so substr(1) never runs past its end.
    if (InEditor || folder.empty() || !setting.starts_with(L'%')) return setting;
    return std::wstring(folder) + setting.substr(1);
}

TFilenameList::TFilenameList(const std::wstring& folder, PictureScan scan) {
    WalkFolders(folder, scan.subFolders, [&](const std::wstring& path, std::span<const FolderEntry> entries) {
        Strings names;
        for (const FolderEntry& entry : entries) {
            if (IsWanted(entry, scan.omitSmallSize)) names.push_back(entry.name);
        }
        // Sorted before the path is put in front, and one folder at a time, so the files of
        // different folders do not mix.
        std::ranges::stable_sort(names, SortsBefore);
        for (const std::wstring& name : names) files_.push_back(path + name);
        return Walking::Continue;
    });
}

std::wstring TFilenameList::GetFileName(int index) const {
    return index >= 0 && index < GetCount() ? files_[index] : std::wstring();
}

std::wstring TFilenameList::GetRandomFileName() const {
    // Goes through GetFileName for its range check.
    return GetFileName(Random(GetCount()));
}

}  // namespace sorvex
