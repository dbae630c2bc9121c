/*
 * Writes and removes the registry entries by which COM finds the class and the player finds the
 * effect. RegisterServer registers the type library, then the class, then the effect, and
 * UnregisterServer takes all three away again. Both sides build their paths from the same
 * constants and ClassKey, so a change there affects what is removed as well as what is written.
 */
#include "plugin/Register.h"

#include <array>

#include "foundation/settings/CustomProperty.h"
#include "platform/Module.h"
#include "plugin/Identifiers.h"

namespace sorvex {
namespace {

constexpr wchar_t kProgramId[] = L"SORVEXlib.VizSorvex";
constexpr wchar_t kDescription[] = L"Sorvex visualization";
constexpr wchar_t kEffectKey[] = L"Software\\Microsoft\\MediaPlayer\\Objects\\Effects\\Sorvex";

std::wstring GuidText(const GUID& guid) {
    // A GUID in braces takes 38 characters and a terminating null, so 40 are enough.
    std::array<wchar_t, 40> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return text.data();
}

std::wstring ClassKey() {
    return L"CLSID\\" + GuidText(CLSID_VizSorvex);
}

void Write(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& value) {
    TRegistryEx::RequireWritten(RegistryKey::Create(root, path).WriteString(name, value), path);
}

void RegisterComClass() {
    const std::wstring server = ClassKey() + L"\\InprocServer32";
    // An empty name stands for the default value of the key.
    Write(HKEY_CLASSES_ROOT, ClassKey(), {}, kDescription);
    Write(HKEY_CLASSES_ROOT, server, {}, ModulePath());
    // COM then calls an object only on the thread of the apartment it was made in.
    Write(HKEY_CLASSES_ROOT, server, L"ThreadingModel", L"Apartment");
    Write(HKEY_CLASSES_ROOT, ClassKey() + L"\\ProgID", {}, kProgramId);
    Write(HKEY_CLASSES_ROOT, ClassKey() + L"\\TypeLib", {}, GuidText(LIBID_SORVEXlib));
    Write(HKEY_CLASSES_ROOT, ClassKey() + L"\\Version", {}, L"1.0");
    Write(HKEY_CLASSES_ROOT, kProgramId, {}, kDescription);
    Write(HKEY_CLASSES_ROOT, Format(L"{}\\CLSID", kProgramId), {}, GuidText(CLSID_VizSorvex));
}

void RegisterPlayerEffect() {
    const std::wstring key = Format(L"{}\\Properties", kEffectKey);
    Write(HKEY_LOCAL_MACHINE, key, L"classid", GuidText(CLSID_VizSorvex));
    // Refers to a string resource by the file name of the DLL, so renaming the DLL or renumbering
    // the string breaks it.
    Write(HKEY_LOCAL_MACHINE, key, L"description", L"res://VizSorvex.dll/RT_STRING/#101");
    Write(HKEY_LOCAL_MACHINE, key, L"name", L"res://VizSorvex.dll/RT_STRING/#100");
}

}  // namespace

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
    ComPtr<ITypeLib> library;
    // REGKIND_NONE only loads the library; registering it is left to RegisterServer.
    ThrowIfFailed(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &library), L"LoadTypeLibEx");
    return library;
}

void RegisterServer() {
    // A local copy, because RegisterTypeLib takes a pointer to writable text.
    std::wstring path = ModulePath();
    ThrowIfFailed(RegisterTypeLib(LoadOwnTypeLibrary().Get(), path.data(), nullptr), L"RegisterTypeLib");
    RegisterComClass();
    RegisterPlayerEffect();
}

void UnregisterServer() {
    constexpr LCID kEnglish = 0x0409;
    // Version, language and system kind must match the registered library. The result is ignored,
    // so the keys below are still dealt with when no library was registered.
    UnRegisterTypeLib(LIBID_SORVEXlib, 1, 0, kEnglish, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    RegistryKey::Delete(HKEY_CLASSES_ROOT, ClassKey());
    RegistryKey::Delete(HKEY_CLASSES_ROOT, kProgramId);
    RegistryKey::Delete(HKEY_LOCAL_MACHINE, kEffectKey);
    // Lies under the current user, so entries of other users stay.
    RegistryKey::Delete(HKEY_CURRENT_USER, kProductKey);
}

}  // namespace sorvex
