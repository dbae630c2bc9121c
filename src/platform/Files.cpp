#include "platform/Files.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/Handles.h"
#include "platform/Scope.h"

namespace sorvex {
namespace {

UniqueHandle Open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file = CreateFileW(path.c_str(), access, sharing, nullptr, disposition, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) ThrowSystemError(path);
    return UniqueHandle(file);
}

}  // namespace

std::wstring_view FolderOf(std::wstring_view path) {
    return path.substr(0, path.find_last_of(L"\\:") + 1);
}

std::wstring_view FileNameOf(std::wstring_view path) {
    return path.substr(FolderOf(path).size());
}

std::wstring_view ExtensionOf(std::wstring_view path) {
    return FileNameOf(path).substr(BaseNameOf(path).size());
}

std::wstring_view BaseNameOf(std::wstring_view path) {
    const std::wstring_view name = FileNameOf(path);
    return name.substr(0, name.rfind(L'.'));
}

bool FileExists(const std::wstring& path) {
    // The value for a missing file has every bit set, the folder bit among them.
    return (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FolderEntry::IsFolder() const {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FolderEntry::IsNormalFile() const {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

std::vector<FolderEntry> ListFolder(const std::wstring& folder, std::wstring_view mask) {
    WIN32_FIND_DATAW found;
    const HANDLE first = FindFirstFileW((folder + std::wstring(mask)).c_str(), &found);
    if (first == INVALID_HANDLE_VALUE) return {};

    const Unique<HANDLE, FindClose> search(first);
    std::vector<FolderEntry> entries;
    do {
        const std::wstring_view name = found.cFileName;
        const std::uint64_t size = std::uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow;
        if (name != L"." && name != L"..") entries.push_back({std::wstring(name), found.dwFileAttributes, size});
    } while (FindNextFileW(search.get(), &found));
    return entries;
}

std::wstring ExpandLongFileName(const std::wstring& path) {
    std::wstring expanded(GetLongPathNameW(path.c_str(), nullptr, 0), L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
    return length > 0 && length < expanded.size() ? expanded.substr(0, length) : path;
}

std::string ReadFileBytes(const std::wstring& path, std::size_t maxSize) {
    const UniqueHandle file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size)) ThrowSystemError(path);
    if (static_cast<std::uint64_t>(size.QuadPart) > maxSize) ThrowSystemError(path, ERROR_FILE_TOO_LARGE);

    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr)) ThrowSystemError(path);
    bytes.resize(read);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, std::string_view bytes) {
    const UniqueHandle file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
        ThrowSystemError(path);
    }
}

void ReplaceFileBytes(const std::wstring& path, std::string_view bytes) {
    CreateDirectoryW(std::wstring(FolderOf(path)).c_str(), nullptr);
    const std::wstring temporary = path + L'.' + std::to_wstring(GetCurrentThreadId());
    const ScopeExit tidy([&] { DeleteFileW(temporary.c_str()); });
    WriteFileBytes(temporary, bytes);
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) ThrowSystemError(path);
}

void ShellOpen(const std::wstring& target, const std::wstring& parameters) {
    SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                              .fMask = SEE_MASK_FLAG_NO_UI,
                              .lpFile = target.c_str(),
                              .lpParameters = parameters.c_str(),
                              .nShow = SW_SHOWNORMAL};
    if (!ShellExecuteExW(&request)) ThrowSystemError(target);
}

}  // namespace sorvex
