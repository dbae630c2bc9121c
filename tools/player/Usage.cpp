/*
 * Measures the process by trying out handle values and by walking its threads, heaps and address
 * space. Usage::Now runs the counts one after another, so the figures belong to slightly different
 * moments if other threads are busy.
 */
#include "Usage.h"

#include <windows.h>

#include <tlhelp32.h>

#include <array>
#include <span>

namespace player {
namespace {

int CountHandles() {
    int count = 0;
    DWORD flags = 0;
    // Handle values are multiples of four, and the call fails for one that is not open. Handles
    // above 0x8000 are not counted.
    for (std::uintptr_t handle = 4; handle <= 0x8000; handle += 4)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != 0;
    return count;
}

int CountThreads() {
    int count = 0;
    // A thread snapshot covers the whole system whatever process is named, so the loop has to
    // compare owners.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread{sizeof thread};
    for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread)) {
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    }
    CloseHandle(snapshot);
    return count;
}

// Slots are handed out from the lowest up.
int CountTlsSlots() {
    // With slots 0 to 4 taken, this returns 5, which is also their number. The slot is freed at
    // once, so that measuring does not use one up.
    const DWORD firstFree = TlsAlloc();
    TlsFree(firstFree);
    return static_cast<int>(firstFree);
}

int CountWindows() {
    int count = 0;
    // The incremented count doubles as the return value; being nonzero, it keeps the enumeration
    // going.
    const WNDENUMPROC add = [](HWND, LPARAM total) CALLBACK -> BOOL { return ++*reinterpret_cast<int*>(total); };
    EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::int64_t HeapBytes() {
    std::array<HANDLE, 64> heaps;
    std::int64_t bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(GetProcessHeaps(heaps.size(), heaps.data()))) {
        // Other threads must not change the heap during the walk.
        HeapLock(heap);
        // The walk starts at the first block only if the entry is zeroed.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

std::int64_t CommittedBytes() {
    std::int64_t bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    // Steps from region to region, free ones included, until VirtualQuery returns 0 beyond the
    // last address a process can use.
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region);
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        // Reserved memory, program images and mapped files are left out.
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += static_cast<std::int64_t>(region.RegionSize);
    }
    return bytes;
}

}  // namespace

Usage Usage::Now() {
    return {CountGdiObjects(), CountHandles(), CountThreads(),  CountTlsSlots(),
            CountWindows(),    HeapBytes(),    CommittedBytes()};
}

int CountGdiObjects() {
    int count = 0;
    // GetObjectType returns 0 for a value that names no object.
    for (std::uintptr_t handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

}  // namespace player
