#include "meters/Catalogue.h"

#include <algorithm>

#include "engine/meter/MeterFactory.h"
#include "foundation/Library.h"
#include "foundation/settings/PropertyCache.h"
#include "meters/level/MeterPeak.h"

namespace sorvex {
namespace {

template <class Meter>
constexpr MeterKind Kind(int number, CaptionText caption, const wchar_t* icon, MeterKindFlags flags) {
    using Property = typename Meter::Property;
    return {
        number,
        Property::kKindName,
        caption,
        icon,
        flags,
        [](const std::wstring& subKey) -> std::shared_ptr<TMeterProperty> { return AcquireProperty<Property>(subKey); },
        [](MeterSetup setup) -> std::unique_ptr<TCustomMeter> { return std::make_unique<Meter>(std::move(setup)); }};
}

constexpr MeterKindFlags kResizable{KindFlag::WidthResizable, KindFlag::HeightResizable};
[[maybe_unused]] constexpr MeterKindFlags kFaceSized{KindFlag::ForceResizable};
[[maybe_unused]] constexpr MeterKindFlags kUserPresetsOnly = kResizable | MeterKindFlags{KindFlag::NoFixedPreset};

constexpr MeterKind kKinds[] = {
    Kind<TMeterPeak>(10, CaptionText::Peak, L"ICON_PEAK", kResizable),
};
static_assert(std::ranges::is_sorted(kKinds, {}, &MeterKind::number));

}  // namespace

std::span<const MeterKind> GetMeterKinds() {
    return kKinds;
}

void StartLibrary() {
    StartFoundation();
    TMeterFactory::SetKinds(kKinds);
}

}  // namespace sorvex
