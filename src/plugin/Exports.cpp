// The entry points of VizSorvex.dll.

#include "meters/Catalogue.h"
#include "platform/DllMain.h"
#include "platform/FloatingPoint.h"
#include "plugin/Register.h"
#include "plugin/VizSorvex.h"

namespace sorvex {
namespace {

// DllGetClassObject makes a new factory for each request.
class ClassFactory final : public ComObject<IClassFactory> {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        // Both ids get the same pointer, and any other id hands null to Answer.
        return Answer(id == IID_IUnknown || id == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr,
                      result);
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        // The effect cannot become part of an outer object, so a caller that passes one is turned
        // away before anything is made.
        if (outer) return CLASS_E_NOAGGREGATION;
        const FloatingPointScope floatingPoint;
        return Guard<HRESULT>(E_FAIL, [&] { return MakeComObject<TVizSorvex>()->QueryInterface(id, result); });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        // Each lock needs its matching unlock, or DllCanUnloadNow goes on answering S_FALSE.
        serverLockCount += lock ? 1 : -1;
        return S_OK;
    }
};

}  // namespace
}  // namespace sorvex

using namespace sorvex;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    NoteLoaderEvent(reason, reserved);
    // FALSE at process attach would make the loading of the DLL fail.
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    // The result is already null here, so a refused caller holds no stale pointer.
    if (classId != CLSID_VizSorvex) return CLASS_E_CLASSNOTAVAILABLE;
    return Guard<HRESULT>(E_FAIL, [&] {
        // This runs for every request and again in DllRegisterServer, so StartLibrary must bear
        // repeated calls.
        StartLibrary();
        return MakeComObject<ClassFactory>()->QueryInterface(interfaceId, result);
    });
}

STDAPI DllCanUnloadNow() {
    return serverLockCount == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    const auto install = [] {
        StartLibrary();
        RegisterServer();
    };
    return Attempt(install) ? S_OK : E_FAIL;
}

STDAPI DllUnregisterServer() {
    return Attempt(UnregisterServer) ? S_OK : E_FAIL;
}
