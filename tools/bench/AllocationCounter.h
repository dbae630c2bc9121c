#pragma once

#include <windows.h>

namespace bench {

// Has a loaded library's calls of malloc, through which its operator new goes, counted from now on.
void CountAllocationsOf(HMODULE library);
long AllocationCount();

}  // namespace bench
