#include "platform/Registry.h"

#include <cstring>

namespace sorvex {
namespace {

// Stored texts need not end in NUL, nor even fill whole characters.
std::wstring AsText(const std::vector<std::uint8_t>& bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text;
}

Strings Enumerate(HKEY key, DWORD longestName, auto nameAt) {
    Strings names;
    std::wstring name(longestName + 1, L'\0');
    for (DWORD index = 0; key; ++index) {
        DWORD length = longestName + 1;
        if (nameAt(index, name.data(), &length) != ERROR_SUCCESS) break;
        names.push_back(name.substr(0, length));
    }
    return names;
}

}  // namespace

RegistryKey RegistryKey::Open(HKEY root, const std::wstring& path) {
    for (const REGSAM access : {KEY_READ | KEY_WRITE, KEY_READ}) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS) return RegistryKey(key);
    }
    return RegistryKey(nullptr);
}

RegistryKey RegistryKey::Create(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    const LSTATUS status =
        RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    return RegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

void RegistryKey::Delete(HKEY root, const std::wstring& path) {
    // An empty path would name the root itself.
    if (!path.empty()) RegDeleteTreeW(root, path.c_str());
}

Strings RegistryKey::SubKeyNames() const {
    return Enumerate(Handle(), 255, [this](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(Handle(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

Strings RegistryKey::ValueNames() const {
    return Enumerate(Handle(), 16383, [this](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumValueW(Handle(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

bool RegistryKey::ValueExists(const std::wstring& name) const {
    return key_ && RegQueryValueExW(Handle(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

void RegistryKey::DeleteValue(const std::wstring& name) {
    if (key_) RegDeleteValueW(Handle(), name.c_str());
}

std::optional<std::int32_t> RegistryKey::ReadInteger(const std::wstring& name) const {
    const auto bytes = Read(name, REG_DWORD);
    std::int32_t value = 0;
    if (!bytes || bytes->size() != sizeof value) return std::nullopt;
    std::memcpy(&value, bytes->data(), sizeof value);
    return value;
}

std::optional<std::wstring> RegistryKey::ReadString(const std::wstring& name) const {
    auto bytes = Read(name, REG_SZ);
    if (!bytes) bytes = Read(name, REG_EXPAND_SZ);
    if (!bytes) return std::nullopt;
    const std::wstring text = AsText(*bytes);
    return text.substr(0, text.find(L'\0'));
}

std::optional<Strings> RegistryKey::ReadMultiString(const std::wstring& name) const {
    const auto bytes = Read(name, REG_MULTI_SZ);
    if (!bytes) return std::nullopt;
    const std::wstring text = AsText(*bytes);
    Strings items;
    for (std::size_t at = 0; at < text.size() && text[at] != L'\0'; at += items.back().size() + 1) {
        items.emplace_back(&text[at]);
    }
    return items;
}

std::optional<std::vector<std::uint8_t>> RegistryKey::ReadBinary(const std::wstring& name) const {
    return Read(name, REG_BINARY);
}

bool RegistryKey::WriteInteger(const std::wstring& name, std::int32_t value) {
    return Write(name, REG_DWORD, &value, sizeof value);
}

bool RegistryKey::WriteString(const std::wstring& name, const std::wstring& value) {
    return Write(name, REG_SZ, value.c_str(), (value.size() + 1) * sizeof(wchar_t));
}

bool RegistryKey::WriteMultiString(const std::wstring& name, const std::wstring& item) {
    const std::wstring list = item + L'\0';
    return Write(name, REG_MULTI_SZ, list.c_str(), (list.size() + 1) * sizeof(wchar_t));
}

bool RegistryKey::WriteBinary(const std::wstring& name, std::span<const std::byte> bytes) {
    return Write(name, REG_BINARY, bytes.data(), bytes.size());
}

std::optional<std::vector<std::uint8_t>> RegistryKey::Read(const std::wstring& name, DWORD type) const {
    if (!key_) return std::nullopt;
    std::vector<std::uint8_t> bytes(64);
    for (;;) {
        DWORD storedType = REG_NONE;
        auto size = static_cast<DWORD>(bytes.size());
        const LSTATUS status = RegQueryValueExW(Handle(), name.c_str(), nullptr, &storedType, bytes.data(), &size);
        if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return std::nullopt;
        bytes.resize(size);
        if (status == ERROR_SUCCESS) return storedType == type ? std::optional(std::move(bytes)) : std::nullopt;
    }
}

bool RegistryKey::Write(const std::wstring& name, DWORD type, const void* data, std::size_t size) {
    return key_ && RegSetValueExW(Handle(), name.c_str(), 0, type, static_cast<const BYTE*>(data),
                                  static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

}  // namespace sorvex
