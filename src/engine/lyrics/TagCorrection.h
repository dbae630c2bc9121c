#pragma once

#include <cstdint>

namespace sorvex {

// How word-timed lyrics complete a line that has only a start tag.
enum class TagCorrection : std::uint8_t {
    NextLine,        // it is wiped slowly, until the next line starts
    OwnAndNextLine,  // it is sung at once, and stays until the next line starts
};

}  // namespace sorvex
