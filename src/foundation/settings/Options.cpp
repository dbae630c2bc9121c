/*
 * Describes the on/off options and holds those a settings class supports. A constant table,
 * indexed by the option's number, gives the registry name, default and caption. The constructor
 * makes a Setting for each supported option, and that Setting registers itself with the owner, so
 * it appears among the owner's stored values. Values under old names must be moved before the
 * Settings load, because a Setting reads only its present name.
 */
#include "foundation/settings/Options.h"

#include <utility>

namespace sorvex {
namespace {

constexpr bool kExtended = true;
constexpr bool kAlways = false;

// Rows must stand in the order of the Option enumerators, since the number is the index. The names
// are registry value names, so changing one loses what users have stored under it.
constexpr std::array<TBoolPropInfo, kOptionCount> kOptions{{
    {L"LinearInterpolation", true, kExtended, NameText::LinearInterpolation},
    {L"ShowPianoRollThreshold", false, kExtended, NameText::ShowPianoRollThreshold},
    {L"UseFilter", true, kExtended, NameText::UseFilter},
    {L"ClearsPerMedia", false, kExtended, NameText::ClearsPerMedia},
    {L"RotationHue", false, kExtended, NameText::RotationHue},
    {L"AutoDensity", false, kExtended, NameText::AutoDensity},
    {L"ColorRandomUse", false, kExtended, NameText::ColorRandomUse},
    {L"DispRandomUse", false, kExtended, NameText::DispRandomUse},
    {L"ChangeBG2PBG", false, kAlways, NameText::ChangeBG2PBG},
    {L"RestrictSpeed", true, kExtended, NameText::RestrictSpeed},
    {L"Decimally", true, kExtended, NameText::Decimally},
    {L"ShowCurrentValue", true, kExtended, NameText::ShowCurrentValue},
    {L"RESERVED1", false, kExtended, NameText::Reserved53},
    {L"ReverseTilt", false, kAlways, NameText::ReverseTilt},
    {L"ShowScale", true, kAlways, NameText::ShowScale},
    {L"ShowGrid", true, kAlways, NameText::ShowGrid},
    {L"ShowFrame", true, kAlways, NameText::ShowFrame},
    {L"ReverseDrawDir", false, kExtended, NameText::ReverseDrawDir},
    {L"ReverseGradDir", false, kExtended, NameText::ReverseGradDir},
    {L"OppositeDir Horz", false, kExtended, NameText::OppositeDirHorz},
    {L"OppositeDir Vert", false, kExtended, NameText::OppositeDirVert},
    {L"StringRotation90Degree", false, kExtended, NameText::StringRotation90Degree},
    {L"PrecedenceShow", true, kExtended, NameText::PrecedenceShow},
    {L"LightsOffAtStop", false, kAlways, NameText::LightsOffAtStop},
}};

constexpr std::pair<const wchar_t*, Option> kOldNames[] = {
    {L"ReversTilt", Option::ReverseTilt},
    {L"ReversDrawDir", Option::ReverseDrawDir},
    {L"ReversGradDir", Option::ReverseGradDir},
};

}  // namespace

const TBoolPropInfo& GetOptionInfo(Option option) {
    return kOptions.at(static_cast<std::size_t>(option));
}

IPropBooleanProperties::IPropBooleanProperties(OptionSet supported) : supported_(supported) {
    for (int i = 0; i < kOptionCount; ++i) {
        // An unsupported option keeps an empty slot and registers nothing, so it is neither loaded
        // nor saved.
        if (supported.Has(Option{i})) options_[i].emplace(*this, kOptions[i].name, kOptions[i].defaultValue);
    }
}

bool IPropBooleanProperties::GetBoolValue(Option option) const {
    // The test must come first: the slot of an unsupported option is empty and must not be
    // dereferenced.
    return supported_.Has(option) && **options_[static_cast<std::size_t>(option)];
}

void IPropBooleanProperties::SetBoolValue(Option option, bool value) {
    if (supported_.Has(option)) options_[static_cast<std::size_t>(option)]->Set(value);
}

void IPropBooleanProperties::RenameOldOptions(TRegistryEx& registry) {
    for (const auto& [oldName, option] : kOldNames) {
        if (!registry.ValueExists(oldName)) continue;
        const TBoolPropInfo& info = GetOptionInfo(option);
        // A value under the present name wins over the old one. With only ReversTilt = 1 stored,
        // ReverseTilt becomes 1; an old 0 equals the default, so nothing is written.
        if (!registry.ValueExists(info.name)) {
            registry.WriteBoolDef(info.name, registry.ReadBoolDef(oldName, info.defaultValue), info.defaultValue);
        }
        registry.DeleteValue(oldName);
    }
}

}  // namespace sorvex
