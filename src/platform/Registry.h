#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Handles.h"
#include "platform/Text.h"

namespace sorvex {

// A registry key that may have failed to open; it then has no values and every write fails.
// A read yields nothing when the value is missing or of another type. A write tells whether it succeeded.
class RegistryKey {
public:
    // An existing key: for reading and writing where that is allowed, else for reading.
    static RegistryKey Open(HKEY root, const std::wstring& path);
    static RegistryKey Create(HKEY root, const std::wstring& path);
    // With all its sub-keys and values.
    static void Delete(HKEY root, const std::wstring& path);

    explicit operator bool() const { return key_ != nullptr; }
    HKEY Handle() const { return key_.get(); }

    Strings SubKeyNames() const;
    Strings ValueNames() const;
    bool ValueExists(const std::wstring& name) const;
    void DeleteValue(const std::wstring& name);

    std::optional<std::int32_t> ReadInteger(const std::wstring& name) const;
    // REG_SZ, or REG_EXPAND_SZ unexpanded.
    std::optional<std::wstring> ReadString(const std::wstring& name) const;
    std::optional<Strings> ReadMultiString(const std::wstring& name) const;
    std::optional<std::vector<std::uint8_t>> ReadBinary(const std::wstring& name) const;

    bool WriteInteger(const std::wstring& name, std::int32_t value);
    bool WriteString(const std::wstring& name, const std::wstring& value);
    // As a list of one item.
    bool WriteMultiString(const std::wstring& name, const std::wstring& item);
    bool WriteBinary(const std::wstring& name, std::span<const std::byte> bytes);

private:
    explicit RegistryKey(HKEY key) : key_(key) {}

    std::optional<std::vector<std::uint8_t>> Read(const std::wstring& name, DWORD type) const;
    bool Write(const std::wstring& name, DWORD type, const void* data, std::size_t size);

    Unique<HKEY, RegCloseKey> key_;
};

}  // namespace sorvex
