#include "platform/FolderWalk.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/Handles.h"

namespace sorvex {
namespace {

// The same for every path that leads to one folder.
struct FolderIdentity {
    DWORD volume;
    std::uint64_t index;

    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

std::optional<FolderIdentity> Identify(const std::wstring& folder) {
    const HANDLE opened = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
    const UniqueHandle handle(opened);
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle.get(), &info)) return std::nullopt;
    const std::uint64_t index = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
    // Some network file systems give every folder the index 0.
    return index != 0 ? std::optional(FolderIdentity{info.dwVolumeSerialNumber, index}) : std::nullopt;
}

Walking Walk(const std::wstring& folder, std::vector<FolderIdentity> parents, const FolderVisitor& visit) {
    if (const auto identity = Identify(folder)) {
        if (std::ranges::find(parents, *identity) != parents.end()) return Walking::Continue;
        parents.push_back(*identity);
    }
    const std::vector<FolderEntry> entries = ListFolder(folder);
    if (visit(folder, entries) == Walking::Stop) return Walking::Stop;
    for (const FolderEntry& entry : entries) {
        if (entry.IsFolder() && Walk(folder + entry.name + L'\\', parents, visit) == Walking::Stop)
            return Walking::Stop;
    }
    return Walking::Continue;
}

}  // namespace

Walking WalkFolders(const std::wstring& folder, bool subFolders, const FolderVisitor& visit) {
    if (folder.empty()) return Walking::Continue;
    const std::wstring top = folder.ends_with(L'\\') ? folder : folder + L'\\';
    return subFolders ? Walk(top, {}, visit) : visit(top, ListFolder(top));
}

}  // namespace sorvex
