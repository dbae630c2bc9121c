/*
 * Lists the visualizations registered with the player, and the presets of one of them, by creating
 * the objects and asking them. That runs code from other modules, so both lists do it within
 * CallForeignCode and Attempt.
 */
#include "engine/shell/InstalledEffects.h"

#include "platform/ForeignCode.h"
#include "platform/Registry.h"

namespace sorvex {
namespace {

constexpr wchar_t kEffectsKey[] = L"SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects";
constexpr wchar_t kOwnKeyName[] = L"Sorvex";

void AddPresetTitles(const std::wstring& classId, Strings& titles) {
    const auto effect = CreateInstalledEffect(classId);
    if (!effect) return;

    // The player always asks for the title first, which a visualization may rely on.
    Bstr title;
    effect->GetTitle(title.Put());

    LONG count = 0;
    if (FAILED(effect->GetPresetCount(&count))) return;
    for (LONG i = 0; i < count && SUCCEEDED(effect->GetPresetTitle(i, title.Put())); ++i)
        titles.push_back(title.Text());
}

}  // namespace

ComPtr<IWMPEffects> CreateInstalledEffect(const std::wstring& classId) {
    CLSID id;
    ComPtr<IWMPEffects> effect;
    if (!classId.empty() && SUCCEEDED(CLSIDFromString(classId.c_str(), &id))) {
        // The result needs no check, as CoCreateInstance leaves the pointer null on failure.
        CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IWMPEffects,
                         reinterpret_cast<void**>(effect.GetAddressOf()));
    }
    return effect;
}

CaptionedValues ListInstalledEffects() {
    CaptionedValues effects;
    for (const std::wstring& name : RegistryKey::Open(HKEY_LOCAL_MACHINE, kEffectsKey).SubKeyNames()) {
        if (name == kOwnKeyName) continue;
        const auto properties = RegistryKey::Open(HKEY_LOCAL_MACHINE, Format(L"{}\\{}\\Properties", kEffectsKey, name));
        // Without a class id the string is empty, CreateInstalledEffect gives null, and the entry
        // is left out.
        const std::wstring classId = properties.ReadString(L"classid").value_or(std::wstring());
        const auto describe = [&] {
            // Local to the lambda, so that its release, too, happens within CallForeignCode.
            const auto effect = CreateInstalledEffect(classId);
            if (Bstr title; effect && SUCCEEDED(effect->GetTitle(title.Put())))
                effects.push_back({title.Text(), classId});
        };
        // Made once for each entry and not around the loop, which keeps one effect's trouble apart
        // from the entries of the others.
        Attempt([&] { CallForeignCode(describe); });
    }
    return effects;
}

Strings ListEffectPresets(const std::wstring& classId) {
    Strings titles;
    // The titles are gathered outside the call, so those added before a failure are kept.
    Attempt([&] { CallForeignCode([&] { AddPresetTitles(classId, titles); }); });
    return titles;
}

}  // namespace sorvex
