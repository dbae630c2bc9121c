/*
 * Finds a kind by name in the registered list, and makes its settings and its meter through the
 * function pointers stored there.
 */
#include "engine/meter/MeterFactory.h"

#include <algorithm>

namespace sorvex {
namespace {

// A view that owns nothing. Until SetKinds runs it is empty, and every lookup gives null.
constinit std::span<const MeterKind> registered;

}  // namespace

void TMeterFactory::SetKinds(std::span<const MeterKind> kinds) {
    registered = kinds;
}

std::span<const MeterKind> TMeterFactory::GetKinds() {
    return registered;
}

const MeterKind* TMeterFactory::FindMeterClass(std::wstring_view typeName) {
    const auto found = std::ranges::find_if(
        registered, [typeName](const MeterKind& kind) { return EqualsIgnoreCase(kind.typeName, typeName); });
    // Points into the registered array itself, so it stays valid only as long as that array.
    return found != registered.end() ? &*found : nullptr;
}

std::unique_ptr<TCustomMeter> TMeterFactory::CreateMeterByName(std::wstring_view typeName, const std::wstring& subKey) {
    const MeterKind* kind = FindMeterClass(typeName);
    if (!kind) return nullptr;
    auto meter = kind->construct({*kind, kind->acquireProperty(subKey)});
    // A separate step, because virtual calls made while the base constructor runs would not reach
    // the kind's overrides.
    meter->Initialize();
    return meter;
}

std::shared_ptr<TMeterProperty> TMeterPropertyCache::AcquireMeterProperty(std::wstring_view typeName,
                                                                          const std::wstring& subKey) {
    const MeterKind* kind = TMeterFactory::FindMeterClass(typeName);
    return kind ? kind->acquireProperty(subKey) : nullptr;
}

}  // namespace sorvex
