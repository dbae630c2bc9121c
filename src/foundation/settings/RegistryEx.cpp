/*
 * Adds defaults to the plain registry reads and writes. Readers turn a missing or unusable value
 * into the caller's default. The ...Def writers skip a value that equals its default unless the
 * name is already stored, so untouched settings leave no entry.
 */
#include "foundation/settings/RegistryEx.h"

#include <cmath>
#include <cstring>

namespace sorvex {

bool TRegistryEx::ReadBoolDef(const std::wstring& name, bool defaultValue) const {
    return ReadIntegerDef(name, defaultValue) != 0;
}

int TRegistryEx::ReadIntegerDef(const std::wstring& name, int defaultValue) const {
    return ReadInteger(name).value_or(defaultValue);
}

// The size must be exactly that of a double before the bytes are copied; NaN and infinities also
// give the default.
double TRegistryEx::ReadFloatDef(const std::wstring& name, double defaultValue) const {
    const auto bytes = ReadBinary(name);
    double value = 0;
    if (!bytes || bytes->size() != sizeof value) return defaultValue;
    std::memcpy(&value, bytes->data(), sizeof value);
    return std::isfinite(value) ? value : defaultValue;
}

std::wstring TRegistryEx::ReadStringDef(const std::wstring& name, const std::wstring& defaultValue) const {
    const auto text = ReadString(name);
    return text && !text->empty() ? *text : defaultValue;
}

// Items "a" and "b" give "a\r\nb\r\n"; the default is returned as it stands, with no line break
// added.
std::wstring TRegistryEx::ReadMultiSzText(const std::wstring& name, const std::wstring& defaultValue) const {
    const auto items = ReadMultiString(name);
    return items && !items->empty() ? Join(*items, L"\r\n") + L"\r\n" : defaultValue;
}

bool TRegistryEx::WriteFloat(const std::wstring& name, double value) {
    return WriteBinary(name, std::as_bytes(std::span(&value, 1)));
}

void TRegistryEx::WriteBoolDef(const std::wstring& name, bool value, bool defaultValue) {
    WriteIntegerDef(name, value, defaultValue);
}

// The existence test matters when a value returns to its default. With default 128 and 200 stored,
// setting 128 must overwrite, or the next read would still give 200.
void TRegistryEx::WriteIntegerDef(const std::wstring& name, int value, int defaultValue) {
    if (value != defaultValue || ValueExists(name)) WriteInteger(name, value);
}

// Narrowed to double so that the stored size is the one ReadFloatDef accepts.
void TRegistryEx::WriteFloatDef(const std::wstring& name, long double value, long double defaultValue) {
    if (value != defaultValue || ValueExists(name)) WriteFloat(name, static_cast<double>(value));
}

void TRegistryEx::WriteStringDef(const std::wstring& name, const std::wstring& value,
                                 const std::wstring& defaultValue) {
    if (value != defaultValue || ValueExists(name)) WriteString(name, value);
}

void TRegistryEx::WriteMultiSz(const std::wstring& name, const std::wstring& text) {
    RequireWritten(WriteMultiString(name, text), name);
}

void TRegistryEx::RequireWritten(bool written, const std::wstring& name) {
    if (!written) throw Error(Format(L"Failed to set data for '{}'", name));
}

}  // namespace sorvex
