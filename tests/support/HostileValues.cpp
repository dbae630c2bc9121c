/*
 * Supplies malformed and extreme registry values and the means to store them, read them back and
 * judge whether they survived. Small builders turn numbers and text into a type with raw bytes,
 * and the fixed list is made from them. Values are written and read without conversion, so type
 * and length may contradict each other. A test can read a value or a whole tree before and after
 * the code under test has run, and compare the two.
 */
#include "support/HostileValues.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace sorvex::test {
namespace {

RawValue Dword(std::int32_t number) {
    RawValue value{REG_DWORD, std::vector<std::uint8_t>(sizeof number)};
    std::memcpy(value.bytes.data(), &number, sizeof number);
    return value;
}

// Eight raw bytes in a binary value, the same form that LeftAsStored accepts as a number.
RawValue Double(double number) {
    RawValue value{REG_BINARY, std::vector<std::uint8_t>(sizeof number)};
    std::memcpy(value.bytes.data(), &number, sizeof number);
    return value;
}

// With its terminating NUL, or two for a multi-string.
RawValue Text(const std::wstring& text, DWORD type = REG_SZ) {
    // The vector starts zeroed and only the text is copied in, so the spare characters at its end
    // are the terminators. Empty text thus takes 2 bytes.
    const std::size_t ends = type == REG_MULTI_SZ ? 2 : 1;
    RawValue value{type, std::vector<std::uint8_t>((text.size() + ends) * sizeof(wchar_t))};
    std::memcpy(value.bytes.data(), text.data(), text.size() * sizeof(wchar_t));
    return value;
}

RawValue Bytes(DWORD type, std::size_t count, std::uint8_t fill) {
    return {type, std::vector<std::uint8_t>(count, fill)};
}

}  // namespace

const std::vector<HostileValue>& HostileValues() {
    using limits = std::numeric_limits<double>;
    // Built at the first call and kept, so the reference stays valid. 2^31 and -2^31 - 1 lie just
    // outside a 32-bit integer, and the unended text has an odd 7 bytes and no NUL. The
    // multi-string gives its length of 6 because the constructor would otherwise stop at the NUL
    // inside.
    static const std::vector<HostileValue> values{
        {"0", Dword(0)},
        {"1", Dword(1)},
        {"9", Dword(9)},
        {"128", Dword(128)},
        {"-1", Dword(-1)},
        {"3", Dword(3)},
        {"255", Dword(255)},
        {"256", Dword(256)},
        {"40000", Dword(40000)},
        {"default colour", Dword(0x20000000)},
        {"int max", Dword(std::numeric_limits<std::int32_t>::max())},
        {"int min", Dword(std::numeric_limits<std::int32_t>::min())},
        {"NaN", Double(limits::quiet_NaN())},
        {"inf", Double(limits::infinity())},
        {"-inf", Double(-limits::infinity())},
        {"1e300", Double(1e300)},
        {"-1e300", Double(-1e300)},
        {"denormal", Double(limits::denorm_min())},
        {"-0", Double(-0.0)},
        {"2^31", Double(2147483648.0)},
        {"-2^31 - 1", Double(-2147483649.0)},
        {"4-byte binary", Bytes(REG_BINARY, 4, 0xFF)},
        {"empty binary", Bytes(REG_BINARY, 0, 0)},
        {"long binary", Bytes(REG_BINARY, 1000, 0xFF)},
        {"2-byte DWORD", Bytes(REG_DWORD, 2, 0xFF)},
        {"QWORD", Bytes(REG_QWORD, 8, 0xFF)},
        {"empty text", Text(L"")},
        {"number text", Text(L"12")},
        {"negative text", Text(L"-1")},
        {"format text", Text(L"%s%d%n%%%1%0%")},
        {"path text", Text(L"..\\..\\*?\"<>|:歌\\")},
        {"face text", Text(L"RES:NOTHING")},
        {"long text", Text(std::wstring(70'000, L'W'))},
        {"unended text", Bytes(REG_SZ, 7, 'A')},
        {"expandable text", Text(L"%WINDIR%\\x", REG_EXPAND_SZ)},
        {"multi-string", Text(std::wstring(L"a\r\nb\0c", 6), REG_MULTI_SZ)},
        {"empty multi-string", Bytes(REG_MULTI_SZ, 0, 0)},
        {"long multi-string", Text(std::wstring(70'000, L'\n'), REG_MULTI_SZ)},
    };
    return values;
}

// The size comes from the bytes alone and not from the type, which is how a DWORD of 2 bytes can
// be stored.
void WriteRaw(RegistryKey& key, const std::wstring& name, const RawValue& value) {
    RegSetValueExW(key.Handle(), name.c_str(), 0, value.type, value.bytes.data(),
                   static_cast<DWORD>(value.bytes.size()));
}

RawValue ReadRaw(const RegistryKey& key, const std::wstring& name) {
    RawValue value;
    DWORD size = 0;
    // Without a buffer this call reports only the type and the size, which the second call needs
    // to fetch the bytes.
    if (RegQueryValueExW(key.Handle(), name.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) return {};
    value.bytes.resize(size);
    RegQueryValueExW(key.Handle(), name.c_str(), nullptr, &value.type, value.bytes.data(), &size);
    value.bytes.resize(size);
    return value;
}

// An unchanged value passes. Beyond that, only a Setting<Extended> that was stored as a 4-byte
// DWORD may differ, and must then be missing or an 8-byte binary. A 2-byte DWORD gets no such
// allowance.
bool LeftAsStored(const StoredValue& value, const RawValue& stored, const RawValue& now) {
    const bool integer = stored.type == REG_DWORD && stored.bytes.size() == sizeof(std::int32_t);
    const bool number = now.type == REG_NONE || (now.type == REG_BINARY && now.bytes.size() == sizeof(double));
    return now == stored || (dynamic_cast<const Setting<Extended>*>(&value) && integer && number);
}

// Goes down through the subkeys and merges their maps. Each name carries its full path, so equal
// value names in different keys do not collide.
RegistryTree ReadTree(const std::wstring& path) {
    RegistryTree tree;
    const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, path);
    for (const std::wstring& name : key.ValueNames()) tree[path + L'\\' + name] = ReadRaw(key, name);
    for (const std::wstring& subKey : key.SubKeyNames()) tree.merge(ReadTree(path + L'\\' + subKey));
    return tree;
}

}  // namespace sorvex::test
