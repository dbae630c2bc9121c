#pragma once

#include <windows.h>

namespace sorvex {

// All that either library's DllMain does: it notes the loading thread, and whether the process outlives the library.
void NoteLoaderEvent(DWORD reason, const void* reserved);

}  // namespace sorvex
