#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings/CustomProperty.h"

namespace sorvex {

// The one settings object of a class and sub-key in this library: loaded for its first user, freed with its last.
template <std::derived_from<TCustomProperty> Property>
std::shared_ptr<Property> AcquireProperty(const std::wstring& subKey) {
    static constinit std::vector<std::weak_ptr<Property>> cache;
    std::erase_if(cache, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : cache) {
        if (auto property = entry.lock(); property->GetSubKey() == subKey) return property;
    }
    auto property = std::make_shared<Property>();
    property->LoadFromKey(subKey);
    cache.push_back(property);
    return property;
}

}  // namespace sorvex
