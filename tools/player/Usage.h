#pragma once

#include <cstdint>

namespace player {

// What this process holds. Everything is counted by hand, because Wine answers 0 to the usual questions.
struct Usage {
    int gdiObjects = 0;
    int handles = 0;
    int threads = 0;
    int tlsSlots = 0;
    int windows = 0;
    std::int64_t heapBytes = 0;
    std::int64_t committedBytes = 0;  // all private memory, bitmaps included

    static Usage Now();
};

int CountGdiObjects();

}  // namespace player
