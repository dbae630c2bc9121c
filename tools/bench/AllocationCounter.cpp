/*
 * Diverts one loaded library's import of malloc to a function that counts each call and passes it
 * on to msvcrt.dll. Other modules keep their own import tables, so the host's allocations don't
 * count. The total is never reset: callers subtract two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <stdexcept>

namespace bench {
namespace {

using Malloc = void*(std::size_t);

Malloc* realMalloc = nullptr;
std::atomic<long> allocations = 0;

void* CountingMalloc(std::size_t size) {
    ++allocations;
    return realMalloc(size);
}

template <class T>
T* At(HMODULE library, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(library) + offset);
}

}  // namespace

void CountAllocationsOf(HMODULE library) {
    // Set before a slot changes, because CountingMalloc needs it from the first call. A diverted
    // slot no longer equals it, so a second call for the same load of the library throws.
    realMalloc =
        reinterpret_cast<Malloc*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"msvcrt.dll"), "malloc")));
    const auto* headers = At<IMAGE_NT_HEADERS>(library, At<IMAGE_DOS_HEADER>(library, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* module = At<IMAGE_IMPORT_DESCRIPTOR>(library, imports); module->Name != 0; ++module) {
        for (auto* slot = At<Malloc*>(library, module->FirstThunk); *slot; ++slot) {
            DWORD protection = 0;
            if (*slot != realMalloc || !VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) continue;
            *slot = CountingMalloc;
            VirtualProtect(slot, sizeof *slot, protection, &protection);
            return;
        }
    }
    throw std::runtime_error("the library does not import malloc");
}

long AllocationCount() {
    return allocations;
}

}  // namespace bench
