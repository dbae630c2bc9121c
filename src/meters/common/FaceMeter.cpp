/*
 * Keeps a meter in the proportions of its face, both when a size is fitted and when an edge is
 * dragged.
 */
#include "meters/common/FaceMeter.h"

namespace sorvex {

Size FitFace(Size face, Size room, Size min) {
    const auto ofWidth = [face](int width) {
        return Size{width, SafeRound(Extended(width) * face.height / face.width)};
    };
    const auto ofHeight = [face](int height) {
        return Size{SafeRound(Extended(height) * face.width / face.height), height};
    };
    // Compares the two shapes by cross-multiplying, in 64 bits so that large sizes do not
    // overflow. A 200x100 face in a 100x100 room is limited by the width and becomes 100x50.
    const bool narrow = std::int64_t{room.width} * face.height <= std::int64_t{room.height} * face.width;
    Size size = narrow ? ofWidth(room.width) : ofHeight(room.height);
    // The minimum wins over the room. Raising the height afterwards only widens the face, so the
    // minimum width still holds.
    if (size.width < min.width) size = ofWidth(min.width);
    if (size.height < min.height) size = ofHeight(min.height);
    return size;
}

void FaceDisplayPosition::MoveEdge(Edge edge, int position) {
    const Rect dragged = WithSpan(edge, LimitedSpan(edge, position));
    const Size max = GetMeter().GetMaxSizeWithFrame();
    const Size room = IsLeftOrRight(edge) ? Size{dragged.Width(), max.height} : Size{max.width, dragged.Height()};
    // Where the face's shape does not allow the span that was dragged, the opposite edge must stay all the same.
    const Size fitted = GetMeter().FitSize(room);
    // The fitted span serves only to place the top left corner; the size passed on is the whole
    // room.
    SetBoundsRect(Rect::At(WithSpan(edge, IsLeftOrRight(edge) ? fitted.width : fitted.height).TopLeft(), room));
}

}  // namespace sorvex
