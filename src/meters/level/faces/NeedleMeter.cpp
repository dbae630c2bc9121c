#include "meters/level/faces/NeedleMeter.h"

namespace sorvex {

NeedleDial ReadNeedleDial(const TAnimationBmp& face, bool mirrored) {
    enum Entry { kPivotX = 214, kPivotY, kLength };
    constexpr int kStartAngle = 58;
    constexpr int kSweepAngle = 64;
    // An entry can hold millions, and the time that GDI takes for a wide line grows with its length.
    constexpr int kFarthest = 16383;

    const auto pixels = [&](Entry entry) { return std::min(face.GetFaceValue(entry), kFarthest); };
    const int up = mirrored ? -1 : 1;
    return {{pixels(kPivotX), up * pixels(kPivotY)}, pixels(kLength), up * kStartAngle, up * kSweepAngle};
}

}  // namespace sorvex
