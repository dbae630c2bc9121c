#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvex {

// Up to and including the last "\" or ":".
std::wstring_view FolderOf(std::wstring_view path);
std::wstring_view FileNameOf(std::wstring_view path);
// With its dot; empty when the file name has none.
std::wstring_view ExtensionOf(std::wstring_view path);
// The file name without its extension.
std::wstring_view BaseNameOf(std::wstring_view path);

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

struct FolderEntry {
    std::wstring name;
    std::uint32_t attributes = 0;  // FILE_ATTRIBUTE_ bits
    std::uint64_t size = 0;

    bool IsFolder() const;
    // Neither a folder, nor hidden, nor a system file.
    bool IsNormalFile() const;
};
// The files and folders that match, without "." and "..", in the file system's order. `folder` ends in a backslash.
// One that cannot be read has no entries.
std::vector<FolderEntry> ListFolder(const std::wstring& folder, std::wstring_view mask = L"*");

// The long form of a path with short (8.3) names. What does not exist comes back unchanged.
std::wstring ExpandLongFileName(const std::wstring& path);

// Both throw an Error on failure. A file above `maxSize` is a failure.
std::string ReadFileBytes(const std::wstring& path, std::size_t maxSize = std::size_t{64} << 20);
void WriteFileBytes(const std::wstring& path, std::string_view bytes);
// Leaves the old file or the whole new one, whatever happens, and creates its folder. Throws an Error on failure.
void ReplaceFileBytes(const std::wstring& path, std::string_view bytes);

// Opens a program, document or address as a double click would. Throws an Error when that fails.
void ShellOpen(const std::wstring& target, const std::wstring& parameters = {});

}  // namespace sorvex
