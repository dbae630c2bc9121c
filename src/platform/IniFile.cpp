#include "platform/IniFile.h"

#include <algorithm>
#include <cstring>

#include "platform/Error.h"
#include "platform/Files.h"

namespace sorvex {
namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";

std::wstring DecodeUtf16(std::string_view bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text;
}

auto FindSection(auto& sections, std::wstring_view name) {
    return std::ranges::find_if(sections, [&](const auto& section) { return EqualsIgnoreCase(section.name, name); });
}

auto FindEntry(auto& lines, std::wstring_view key) {
    return std::ranges::find_if(lines, [&](std::wstring_view line) {
        const std::size_t equals = line.find(L'=');
        return equals != line.npos && EqualsIgnoreCase(Trim(line.substr(0, equals)), key);
    });
}

}  // namespace

IniFile::IniFile(std::wstring path) : path_(std::move(path)) {
    const std::string bytes = Guard(std::string(), [this] { return ReadFileBytes(path_); });
    utf16_ = bytes.starts_with(kUtf16Mark);
    const std::wstring text = utf16_ ? DecodeUtf16(bytes.substr(kUtf16Mark.size())) : FromCodePage(bytes);

    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        const std::wstring_view line = Trim(std::wstring_view(text).substr(start, end - start));
        if (line.starts_with(L'[')) sections_.push_back({std::wstring(Trim(line.substr(1, line.find(L']') - 1)))});
        sections_.back().lines.emplace_back(line);
        start = end + 1;
    }
}

std::optional<std::wstring> IniFile::Read(std::wstring_view section, std::wstring_view key) const {
    const auto found = FindSection(sections_, section);
    if (found == sections_.end()) return std::nullopt;
    const auto entry = FindEntry(found->lines, key);
    if (entry == found->lines.end()) return std::nullopt;
    return std::wstring(Trim(std::wstring_view(*entry).substr(entry->find(L'=') + 1)));
}

void IniFile::Write(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    auto found = FindSection(sections_, section);
    if (found == sections_.end()) found = sections_.insert(found, {std::wstring(section), {Format(L"[{}]", section)}});
    auto entry = FindEntry(found->lines, key);
    if (entry == found->lines.end()) entry = found->lines.emplace(entry);
    *entry = Format(L"{}={}", key, value);
}

void IniFile::Save() const {
    std::wstring text;
    for (const Section& section : sections_) {
        for (const std::wstring& line : section.lines) text.append(line).append(L"\r\n");
    }
    if (!utf16_ && FitsSystemCodePage(text)) return WriteFileBytes(path_, ToCodePage(text));
    std::string bytes(kUtf16Mark);
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    WriteFileBytes(path_, bytes);
}

}  // namespace sorvex
