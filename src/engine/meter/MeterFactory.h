#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/meter/CustomMeter.h"

namespace sorvex {

// Makes meters by the name of their kind. Names are matched without regard to case.
class TMeterFactory {
public:
    // The list is in ascending order of number, and lives as long as the library.
    static void SetKinds(std::span<const MeterKind> kinds);
    static std::span<const MeterKind> GetKinds();

    // These two give null for an unknown kind.
    static const MeterKind* FindMeterClass(std::wstring_view typeName);
    static std::unique_ptr<TCustomMeter> CreateMeterByName(std::wstring_view typeName, const std::wstring& subKey);
};

class TMeterPropertyCache {
public:
    // The settings object that all meters of that kind and set share; null for an unknown kind.
    static std::shared_ptr<TMeterProperty> AcquireMeterProperty(std::wstring_view typeName, const std::wstring& subKey);
};

}  // namespace sorvex
