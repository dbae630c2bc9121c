#pragma once

namespace sorvex {

enum class Axis { Horizontal, Vertical };

// A size or a rectangle, turned so that a rule written for the horizontal axis holds for this one.
// Turning it again gives it back.
template <class Shape>
constexpr Shape Along(Axis axis, const Shape& shape) {
    return axis == Axis::Horizontal ? shape : shape.Transposed();
}

}  // namespace sorvex
