#pragma once

#include <windows.h>

#include "platform/Geometry.h"
#include "platform/Handles.h"

namespace sorvex {

// A GDI region, or none. As a clip, none means no clipping.
class Region {
public:
    Region() = default;
    // Takes over a region that has just been created.
    explicit Region(HRGN region) : region_(OwnGdi(region)) {}
    explicit Region(const Rect& r)
        : Region(r.IsEmpty() ? CreateRectRgn(0, 0, 0, 0) : CreateRectRgn(r.left, r.top, r.right, r.bottom)) {}

    explicit operator bool() const { return region_ != nullptr; }
    HRGN Handle() const { return region_.get(); }

    void Add(const Region& other) { Combine(other, RGN_OR); }
    void Subtract(const Region& other) { Combine(other, RGN_DIFF); }
    void Intersect(const Region& other) { Combine(other, RGN_AND); }

private:
    void Combine(const Region& other, int mode) { CombineRgn(Handle(), Handle(), other.Handle(), mode); }

    UniqueGdi<HRGN> region_;
};

}  // namespace sorvex
