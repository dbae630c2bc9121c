#pragma once

#include <memory>
#include <string>

#include "foundation/Library.h"
#include "foundation/settings/MeterProperty.h"
#include "foundation/texts/Texts.h"
#include "platform/EnumSet.h"

namespace sorvex {

class TCustomMeter;
struct MeterKind;

enum class KindFlag {
    NoFixedPreset,
    WidthResizable,
    HeightResizable,
    ForceResizable,  // both axes are resizable while the preset forces resizing
};
using MeterKindFlags = EnumSet<KindFlag>;

// What a meter is constructed from.
struct MeterSetup {
    const MeterKind& kind;
    std::shared_ptr<TMeterProperty> property;
};

// What is known of a kind of meter without having one.
struct MeterKind {
    int number;               // sorts the kinds
    const wchar_t* typeName;  // names the kind in the registry and in presets
    CaptionText caption;
    const wchar_t* iconResName;
    MeterKindFlags flags;
    std::shared_ptr<TMeterProperty> (*acquireProperty)(const std::wstring& subKey);
    std::unique_ptr<TCustomMeter> (*construct)(MeterSetup setup);

    const std::wstring& GetDisplayName() const { return TSTR::Caption(caption); }
    bool IsWidthResizable() const { return flags.Has(KindFlag::WidthResizable) || IsForced(); }
    bool IsHeightResizable() const { return flags.Has(KindFlag::HeightResizable) || IsForced(); }

private:
    bool IsForced() const { return ForceResizing && flags.Has(KindFlag::ForceResizable); }
};

}  // namespace sorvex
