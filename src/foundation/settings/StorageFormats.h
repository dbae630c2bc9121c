#pragma once

// How a Setting is kept in the registry. A format is a pair of functions, Read and Write.

#include <concepts>
#include <cstring>
#include <string>
#include <type_traits>

#include "foundation/settings/RegistryEx.h"

namespace sorvex {

// Booleans, integers and enumerations are DWORDs, cut to their own width when read; numbers are 8-byte doubles.
struct PlainFormat {
    template <class T>
    static T Read(const TRegistryEx& key, const std::wstring& name, const T& defaultValue) {
        if constexpr (std::same_as<T, bool>) {
            return key.ReadBoolDef(name, defaultValue);
        } else if constexpr (std::same_as<T, std::wstring>) {
            return key.ReadStringDef(name, defaultValue);
        } else if constexpr (std::floating_point<T>) {
            return key.ReadFloatDef(name, static_cast<double>(defaultValue));
        } else {
            return static_cast<T>(key.ReadIntegerDef(name, static_cast<int>(defaultValue)));
        }
    }

    template <class T>
    static void Write(TRegistryEx& key, const std::wstring& name, const T& value, const T& defaultValue) {
        if constexpr (std::same_as<T, std::wstring>) {
            key.WriteStringDef(name, value, defaultValue);
        } else if constexpr (std::floating_point<T>) {
            key.WriteFloatDef(name, value, defaultValue);
        } else {
            key.WriteIntegerDef(name, static_cast<int>(value), static_cast<int>(defaultValue));
        }
    }
};

// A text that is written even when it equals its default.
struct AlwaysWrittenFormat : PlainFormat {
    static void Write(TRegistryEx& key, const std::wstring& name, const std::wstring& text, const std::wstring&) {
        TRegistryEx::RequireWritten(key.WriteString(name, text), name);
    }
};

// A number or enumeration that is written even when it equals its default. A failed write is lost.
struct AlwaysWrittenNumberFormat : PlainFormat {
    template <class T>
    static void Write(TRegistryEx& key, const std::wstring& name, const T& value, const T&) {
        key.WriteInteger(name, static_cast<int>(value));
    }
};

// A text of several lines, as a multi-string that is always written. It loses its trailing blanks when read.
struct MultiLineFormat {
    static std::wstring Read(const TRegistryEx& key, const std::wstring& name, const std::wstring& defaultValue) {
        return std::wstring(TrimRight(key.ReadMultiSzText(name, defaultValue)));
    }
    static void Write(TRegistryEx& key, const std::wstring& name, const std::wstring& text, const std::wstring&) {
        key.WriteMultiSz(name, text);
    }
};

// An EnumSet as its own bytes. A shorter stored value fills the low bytes; a longer one gives the default.
struct BinarySetFormat {
    template <class Set>
    static Set Read(const TRegistryEx& key, const std::wstring& name, const Set& defaultValue) {
        const auto bytes = key.ReadBinary(name);
        decltype(defaultValue.Mask()) mask = 0;
        if (!bytes || bytes->empty() || bytes->size() > sizeof mask) return defaultValue;
        std::memcpy(&mask, bytes->data(), bytes->size());
        return Set::FromMask(mask);
    }

    template <class Set>
    static void Write(TRegistryEx& key, const std::wstring& name, const Set& set, const Set& defaultValue) {
        if (set == defaultValue && !key.ValueExists(name)) return;
        const auto mask = set.Mask();
        TRegistryEx::RequireWritten(key.WriteBinary(name, std::as_bytes(std::span(&mask, 1))), name);
    }
};

}  // namespace sorvex
