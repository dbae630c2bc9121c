/*
 * Adds one picture per meter kind to a large and a small image list, in the order of GetKinds(),
 * so that a kind's position there is also its image index in both.
 */
#include "editor/pages/MeterIcons.h"

#include "engine/meter/MeterFactory.h"
#include "platform/ui/Toolkit.h"

namespace sorvex {

MeterIcons::MeterIcons() : large_(ui::Scaled({38, 18})), small_(ui::Scaled({28, 15})) {
    for (const MeterKind& kind : TMeterFactory::GetKinds()) {
        const Bitmap icon = Bitmap::FromResource(kind.iconResName);
        large_.Add(icon);
        small_.Add(icon);
    }
    // Added after the kinds, so it does not shift their indexes.
    large_.SetOverlay(large_.AddMasked(Bitmap::FromResource(L"ICON_DESIGNED"), kBlack));
}

int MeterIcons::IndexOfTypeName(std::wstring_view typeName) {
    const MeterKind* kind = TMeterFactory::FindMeterClass(typeName);
    // The kind found is an element of the factory's table, so its distance from the start is its
    // index.
    return kind ? static_cast<int>(kind - TMeterFactory::GetKinds().data()) : -1;
}

}  // namespace sorvex
