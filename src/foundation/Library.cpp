/*
 * Prepares the library's shared state: language texts, stored settings and the debug mode. It also
 * supplies the editor's host path and switches, the hand cursors and the version numbers.
 * StartFoundation has to run before DebugMode is relied on, as HostSwitches does.
 */
#include "foundation/Library.h"

#include <utility>

#include "foundation/settings/CustomProperty.h"
#include "foundation/texts/Texts.h"
#include "platform/Module.h"

namespace sorvex {
namespace {

constexpr wchar_t kSpecialSwitch[] = L"/SORVEX_SP";
constexpr wchar_t kDebugSwitch[] = L"/SORVEX_DEBUG";

const ModuleVersion& Version() {
    // Read on first use and kept; a failed read is kept too, as an empty version.
    static const ModuleVersion version = ReadModuleVersion(ThisModule()).value_or(ModuleVersion{});
    return version;
}

}  // namespace

void StartFoundation() {
    static constinit bool started = false;
    // The flag is set before the work is done, so a start that throws is not repeated.
    if (std::exchange(started, true)) return;

    const std::wstring languageFile = ModuleFolder() + L"Sorvex.lang";
    LoadLanguageFile(languageFile);
    if (HasCommandLineSwitch(L"/SORVEX_SAVELANG")) {
        // A folder that cannot be written to must not keep the effect from running.
        Attempt([&] { SaveLanguageFile(languageFile); });
    }
    MigrateSettings();
    DebugMode = HasCommandLineSwitch(kDebugSwitch);
}

void MigrateSettings() {
    constexpr int kCurrentVersion = 30000;
    double elapsed = 0;
    {
        const TRegistryEx old = TRegistryEx::Open(kSettingsKey);
        const int version = old.ReadIntegerDef(L"Version", 0);
        // Version 0 means that none is stored, so there is nothing to carry over. 30000 and above
        // are left untouched.
        if (version == 0 || version >= kCurrentVersion) return;
        // Must be read before the key is deleted, and the block ends the life of `old` before
        // that.
        elapsed = old.ReadFloatDef(kElapsedValueName, 0);
    }
    RegistryKey::Delete(HKEY_CURRENT_USER, kSettingsKey);
    TRegistryEx fresh = TRegistryEx::Create(kSettingsKey);
    // Writing the current version makes the next start return early above.
    fresh.WriteInteger(L"Version", kCurrentVersion);
    fresh.WriteFloat(kElapsedValueName, elapsed);
}

std::wstring HostSwitches() {
    // Without debug mode the text ends in a space.
    return Format(L"{} {}", kSpecialSwitch, DebugMode ? kDebugSwitch : L"");
}

std::wstring HostProgramPath() {
    return ModuleFolder() + L"PropDeck.exe";
}

HCURSOR HandCursors(HandCursor cursor) {
    return LoadCursorW(ThisModule(), cursor == HandCursor::Open ? L"HAND1" : L"HAND2");
}

int TVersionInfomation::GetMajor() {
    return Version().major;
}

int TVersionInfomation::GetMinor() {
    return Version().minor;
}

int TVersionInfomation::GetRelease() {
    return Version().release;
}

int TVersionInfomation::GetBuild() {
    return Version().build;
}

const std::wstring& TVersionInfomation::GetProductName() {
    return Version().productName;
}

}  // namespace sorvex
