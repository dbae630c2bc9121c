#pragma once

namespace sorvex {

// 0..count - 1, or 0 when there is nothing to choose from. For the drawing thread only.
int Random(int count);

}  // namespace sorvex
