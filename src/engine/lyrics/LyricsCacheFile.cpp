/*
 * Saves the list of lyrics files and reads it back, so that a start need not walk the folders.
 * Reader takes values from the front of the bytes and checks every length, and a failed check
 * throws through Require. Loading turns such an error into an empty result, and it accepts the
 * list only for the very scope it was saved with. Only names are stored: AddFile derives the keys
 * and fuzzy names anew, so the disregard pattern may differ from the one used when saving.
 */
#include "engine/lyrics/LyricsCacheFile.h"

#include <cstdint>
#include <cstring>

#include "engine/lyrics/CharacterCode.h"
#include "engine/lyrics/LyricsNames.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace sorvex {
namespace {

constexpr wchar_t kFileName[] = L"file.cache";
// Four bytes for the size, one for the extension, four for the folder and one for the final 0.
constexpr std::size_t kRecordOverhead = 10;
constexpr std::size_t kLongestName = 260;

void Require(bool sound) {
    if (!sound) throw Error(L"The lyrics cache is damaged.");
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::size_t Left() const { return rest_.size(); }

    std::string_view Bytes(std::size_t count) {
        Require(count <= Left());
        // The exchange stores the remainder and returns the old view, whose first bytes are the
        // result. Nothing is copied, so the underlying bytes must outlive it.
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }
    template <class T = std::uint32_t>
    T Number() {
        T value;
        // Copied because the numbers are not aligned in the file.
        std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
        return value;
    }
    // `size` includes the final 0.
    std::wstring TerminatedText(std::size_t size) {
        const std::string_view text = Bytes(size);
        Require(text.ends_with('\0'));
        // Decoding stops at the first 0, and the check before guarantees that there is one. A size
        // of 0 fails that check.
        return DecodeStoredText(text.data());
    }

private:
    std::string_view rest_;
};

SearchScope ReadHead(Reader& file) {
    // Braces evaluate from left to right, so the text is read before the flag, as they stand in
    // the file.
    return {file.TerminatedText(file.Number()), file.Number<std::uint8_t>() != 0};
}

// The reader covers just this record, so whatever follows the two numbers is the name.
void ReadRecord(Reader record, LyricsCache& cache) {
    const auto extension = record.Number<std::uint8_t>();
    const auto folder = record.Number();
    const std::wstring name = record.TerminatedText(record.Left());
    // The indexes are later used without a check, and PathOf simply joins folder and name, so a
    // name with a separator is refused.
    Require(extension < kLyricsExtensions.size() && folder < cache.Folders().size() &&
            name.find_first_of(L"\\/:") == name.npos && LyricsExtensionIndex(name));
    cache.AddFile(static_cast<int>(folder), name, extension);
}

void AppendNumber(std::string& bytes, std::size_t number) {
    // 300 is written as the bytes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

void AppendBlock(std::string& bytes, std::string_view block) {
    AppendNumber(bytes, block.size());
    bytes += block;
}

}  // namespace

std::optional<LyricsCacheInfo> GetLyricsCacheInfo(const std::wstring& dataFolder) {
    const std::wstring path = dataFolder + kFileName;
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    SYSTEMTIME universal;
    LyricsCacheInfo info;
    const auto readScope = [&] {
        const std::string bytes = ReadFileBytes(path);
        Reader file(bytes);
        info.scope = ReadHead(file);
    };
    // The order matters: each conversion needs the result of the one before it.
    const bool known = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes) &&
                       FileTimeToSystemTime(&attributes.ftLastWriteTime, &universal) &&
                       SystemTimeToTzSpecificLocalTime(nullptr, &universal, &info.written) && Attempt(readScope);
    return known ? std::optional(info) : std::nullopt;
}

std::optional<LyricsCache> LoadLyricsCache(const std::wstring& dataFolder, const SearchScope& scope,
                                           std::wstring_view disregardPattern, const std::stop_token& stop) {
    LyricsCache cache(disregardPattern);
    const bool loaded = Attempt([&] {
        const std::string bytes = ReadFileBytes(dataFolder + kFileName);
        Reader file(bytes);
        Require(ReadHead(file) == scope);
        for (std::wstring& folder : SplitLines(DecodeStoredText(file.Bytes(file.Number())))) {
            cache.AddFolder(std::move(folder));
        }
        while (file.Left() >= sizeof(std::uint32_t) && !stop.stop_requested()) {
            const auto size = file.Number();
            Require(size > kRecordOverhead && size <= kRecordOverhead + kLongestName);
            // The size counts its own four bytes. A name of 8 bytes has size 18, of which 14 are
            // still to be read. Leaving the loop here keeps the records read so far, whereas Bytes
            // would throw and lose them all.
            if (size - sizeof size > file.Left()) break;
            ReadRecord(Reader(file.Bytes(size - sizeof size)), cache);
        }
    });
    // A stop may have left the list incomplete, so it is not returned.
    if (!loaded || stop.stop_requested()) return std::nullopt;
    return cache;
}

void SaveLyricsCache(const std::wstring& dataFolder, const SearchScope& scope, const LyricsCache& cache) {
    std::wstring folders;
    for (const std::wstring& folder : cache.Folders()) folders += folder + L"\r\n";

    // A name too long for a record is written all the same. No load accepts that file, so the folders are walked
    // at every start and the name is not lost.
    std::string bytes;
    // The 0 is added before the block is measured, because ReadHead expects the size to include
    // it. The folder list below has none.
    AppendBlock(bytes, EncodeStoredText(scope.path) + '\0');
    bytes += static_cast<char>(scope.subFolders);
    AppendBlock(bytes, EncodeStoredText(folders));
    for (const TLyricsCacheEntry& entry : cache.Entries()) {
        const std::string name = EncodeStoredText(entry.name);
        AppendNumber(bytes, name.size() + kRecordOverhead);
        bytes += static_cast<char>(entry.extension);
        // This index refers to the order of the folder list above, which loading restores line by
        // line.
        AppendNumber(bytes, entry.folderIndex);
        bytes.append(name).push_back('\0');
    }
    ReplaceFileBytes(dataFolder + kFileName, bytes);
}

}  // namespace sorvex
