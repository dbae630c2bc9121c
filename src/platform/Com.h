#pragma once

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Error.h"
#include "platform/Scope.h"

namespace sorvex {

using Microsoft::WRL::ComPtr;

// Owner of a BSTR.
class Bstr : Pinned {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
        if (!text_) throw std::bad_alloc();
    }
    ~Bstr() { SysFreeString(text_); }

    BSTR Get() const { return text_; }
    std::wstring Text() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

    // For an out parameter.
    BSTR* Put() {
        SysFreeString(Detach());
        return &text_;
    }
    BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

// Counts what keeps this library loaded: its living COM objects and the locks on its class factory.
inline std::atomic<long> serverLockCount = 0;

// Reference counting for a COM class, which adds its own QueryInterface. Create one with MakeComObject.
template <class... Interfaces>
class ComObject : public Interfaces..., Pinned {
public:
    ULONG STDMETHODCALLTYPE AddRef() final { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() final {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    ComObject() { ++serverLockCount; }
    virtual ~ComObject() { --serverLockCount; }

    // The end of a QueryInterface: hands out `found`, which is null for an interface that the class lacks.
    HRESULT Answer(void* found, void** result) {
        if (!result) return E_POINTER;
        *result = found;
        if (!found) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

private:
    std::atomic<ULONG> references_ = 0;
};

template <class Object, class... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments) {
    return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

}  // namespace sorvex
