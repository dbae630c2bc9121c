#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "platform/Error.h"

namespace sorvex {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const noexcept { Free(handle); }
};

// Sole owner of a handle whose empty value is null.
template <class Handle, auto Free>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<Free>>;

template <class Handle>
using UniqueGdi = Unique<Handle, DeleteObject>;
using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueLibrary = Unique<HMODULE, FreeLibrary>;
using UniqueMemoryDC = Unique<HDC, DeleteDC>;
using UniqueWindow = Unique<HWND, DestroyWindow>;

// Takes over a GDI object that has just been created; throws if that failed.
template <class Handle>
UniqueGdi<Handle> OwnGdi(Handle handle) {
    if (!handle) throw Error(L"Out of system resources");
    return UniqueGdi<Handle>(handle);
}

// An export of a library bound at run time, or null.
template <class Function>
Function* FindExport(HMODULE library, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace sorvex
