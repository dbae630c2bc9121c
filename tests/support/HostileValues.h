#pragma once

// Stored values that no editor would write: of every registry type, beyond every range, empty and over-long.

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/Numbers.h"
#include "foundation/settings/Setting.h"
#include "platform/Registry.h"

namespace sorvex::test {

struct RawValue {
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> bytes;

    bool operator==(const RawValue&) const = default;
};

struct HostileValue {
    const char* label;
    RawValue raw;
};

// Always the same list, in the same order.
const std::vector<HostileValue>& HostileValues();

void WriteRaw(RegistryKey& key, const std::wstring& name, const RawValue& value);
// Type REG_NONE and no bytes when missing.
RawValue ReadRaw(const RegistryKey& key, const std::wstring& name);

// Whether a value was left as it was stored; an old integer under a name that now holds a number is taken over
// as that number when it is loaded.
bool LeftAsStored(const StoredValue& value, const RawValue& stored, const RawValue& now);

// Every value below that key of HKEY_CURRENT_USER, by its path and name.
using RegistryTree = std::map<std::wstring, RawValue>;
RegistryTree ReadTree(const std::wstring& path);

}  // namespace sorvex::test
