/*
 * Builds the layers of meter settings on the registry mirror: name and colours first, then boolean
 * options, then size limits. Each of the two upper constructors shares the values declared up to
 * its level, so Assign can carry them between different kinds of meter.
 */
#include "foundation/settings/MeterProperty.h"

#include <algorithm>

namespace sorvex {

void IPropMinMax::SetMinSize(Size size) {
    // The qualified call compares with this class's own minimum, bypassing any override.
    if (size == IPropMinMax::GetMinSize()) return;
    minWidth_.Store(size.width);
    minHeight_.Store(size.height);
    // Raises the maximum where needed: a new minimum width of 300 lifts a maximum of 200 to 300.
    // Changed follows once all four agree.
    maxWidth_.Store(std::max(*maxWidth_, size.width));
    maxHeight_.Store(std::max(*maxHeight_, size.height));
    Changed();
}

void IPropMinMax::SetMaxSize(Size size) {
    if (size == GetMaxSize()) return;
    maxWidth_.Store(size.width);
    maxHeight_.Store(size.height);
    // The reverse case: a maximum width of 80 pulls a minimum of 100 down to 80.
    minWidth_.Store(std::min(*minWidth_, size.width));
    minHeight_.Store(std::min(*minHeight_, size.height));
    Changed();
}

std::wstring MeterKindKey(std::wstring_view kindName) {
    return Format(L"{}\\Meter\\{}", kSettingsKey, kindName);
}

TMeterProperty::TMeterProperty(const MeterPropertyInfo& info)
    : TCustomProperty(info.className, MeterKindKey(info.kindName)),
      IPropColors(info.colors),
      kindName_(info.kindName) {}

std::wstring TMeterProperty::ReadPropertyName(std::wstring_view kindName, const std::wstring& subKey) {
    // Reads the name straight from the key, without building a settings object.
    return TRegistryEx::Open(MeterKindKey(kindName) + L'\\' + subKey).ReadStringDef(kNameValue, kUntitled);
}

Strings TMeterProperty::ListSubKeys(std::wstring_view kindName) {
    return TRegistryEx::Open(MeterKindKey(kindName)).SubKeyNames();
}

void TMeterProperty::LoadValues(TRegistryEx& registry) {
    TCustomProperty::LoadValues(registry);
    // Comes after the load, so it replaces whatever name was stored for the default set.
    if (GetSubKey() == kDefaultSetId) name_.Store(L"(default)");
}

THasBoolValueMeterProperty::THasBoolValueMeterProperty(const MeterPropertyInfo& info)
    : TMeterProperty(info), IPropBooleanProperties(info.options) {
    ShareValuesDeclaredSoFar();
}

void THasBoolValueMeterProperty::LoadValues(TRegistryEx& registry) {
    // Must come before the load, which looks the options up by their present names.
    RenameOldOptions(registry);
    TMeterProperty::LoadValues(registry);
}

TSizeVariableMeterProperty::TSizeVariableMeterProperty(const MeterPropertyInfo& info)
    : THasBoolValueMeterProperty(info), IPropMinMax(info.sizeLimits) {
    // Replaces the smaller count set by the base constructor, so the size limits are shared too.
    ShareValuesDeclaredSoFar();
}

}  // namespace sorvex
