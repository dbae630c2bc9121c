#pragma once

#include <cstdint>

#include "foundation/settings/MeterProperty.h"
#include "platform/Bitmap.h"

namespace sorvex {

struct Composition {
    Transparency mode = Transparency::Opaque;
    std::uint8_t alpha = 255;
    Color transparentColor = kBlack;
    bool inverted = false;  // the same pixels stay transparent
};

// Lays a meter's picture onto the target, whatever the target's clip. An unknown mode draws nothing.
// This is done by hand because GDI's blending calls cost tens of plain copies.
void Compose(Bitmap& target, Point at, const Bitmap& source, const Composition& how);

}  // namespace sorvex
