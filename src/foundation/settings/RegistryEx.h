#pragma once

#include <string>

#include "platform/Registry.h"

namespace sorvex {

// A key of the user's settings, with the two rules of all stored values: a read never fails but gives the
// default, and a value that equals its default is written only over one that is already there.
// A failed write is lost silently, unless noted.
class TRegistryEx : public RegistryKey {
public:
    // Below HKEY_CURRENT_USER.
    static TRegistryEx Open(const std::wstring& path) { return {RegistryKey::Open(HKEY_CURRENT_USER, path)}; }
    static TRegistryEx Create(const std::wstring& path) { return {RegistryKey::Create(HKEY_CURRENT_USER, path)}; }

    bool ReadBoolDef(const std::wstring& name, bool defaultValue) const;
    int ReadIntegerDef(const std::wstring& name, int defaultValue) const;
    // A number that is not finite reads as the default.
    double ReadFloatDef(const std::wstring& name, double defaultValue) const;
    // So does an empty text.
    std::wstring ReadStringDef(const std::wstring& name, const std::wstring& defaultValue) const;
    // Every item followed by a line break.
    std::wstring ReadMultiSzText(const std::wstring& name, const std::wstring& defaultValue) const;

    bool WriteFloat(const std::wstring& name, double value);

    void WriteBoolDef(const std::wstring& name, bool value, bool defaultValue);
    void WriteIntegerDef(const std::wstring& name, int value, int defaultValue);
    void WriteFloatDef(const std::wstring& name, long double value, long double defaultValue);
    void WriteStringDef(const std::wstring& name, const std::wstring& value, const std::wstring& defaultValue);
    // As one item that holds its own line breaks. Throws when it fails.
    void WriteMultiSz(const std::wstring& name, const std::wstring& text);

    // Throws unless the write of that value succeeded.
    static void RequireWritten(bool written, const std::wstring& name);
};

}  // namespace sorvex
