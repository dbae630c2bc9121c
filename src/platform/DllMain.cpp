#include "platform/DllMain.h"

#include <pthread.h>

#include <bitset>

#include "platform/Module.h"

// The C++ runtime's own ways of letting go, which no header declares.
namespace __gnu_cxx {
void __freeres() noexcept;
}
extern "C" const PIMAGE_TLS_CALLBACK __xl_f;

namespace sorvex {
namespace {

using TlsSlots = std::bitset<TLS_MINIMUM_AVAILABLE + 1024>;

constinit bool processLivesOn = false;

TlsSlots SlotsInUse() {
    TlsSlots used;
    for (DWORD slot = 0; slot < used.size(); ++slot) used[slot] = TlsGetValue(slot) != nullptr;
    return used;
}

// The statically linked runtime expects to last as long as the process. At each unload it would leave behind its
// reserve for exceptions, two handles for this thread and one of the process's few TLS slots, and the editor is
// unloaded every time it closes. This runs after the destructors of the library's function-local statics.
[[gnu::destructor]] void ReleaseRuntime() {
    if (!processLivesOn) return;
    __gnu_cxx::__freeres();

    // The threading library empties its slot when it is told that the thread ends, and so gives the number away.
    static_cast<void>(pthread_self());
    const TlsSlots before = SlotsInUse();
    __xl_f(ThisModule(), DLL_THREAD_DETACH, nullptr);
    const TlsSlots emptied = before & ~SlotsInUse();
    for (DWORD slot = 0; slot < emptied.size(); ++slot) {
        if (emptied[slot] && emptied.count() == 1) TlsFree(slot);
    }
}

}  // namespace

void NoteLoaderEvent(DWORD reason, const void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) RecordMainThread();
    if (reason == DLL_PROCESS_DETACH) processLivesOn = reserved == nullptr;
}

}  // namespace sorvex
