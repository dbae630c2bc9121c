/*
 * Draws frames in one theme, held here for all callers. Setting the theme limits its values and
 * derives two colours, which drawing then reuses. A frame is a gradient band around an opening,
 * with a bevel inside it when the width exceeds 1. Drawing returns the client rectangle and, on
 * request, the region inside.
 */
#include "engine/drawing/Frame.h"

#include <algorithm>
#include <array>

#include "engine/drawing/Fills.h"

namespace sorvex {
namespace {

constexpr int kWidestFrame = 1000;
constexpr int kCorner = 9;

constinit FrameTheme theme;
constinit Color themeColor1 = kBlack;
constinit Color themeColor2 = kBlack;

struct Bevel {
    Color light;
    Color dark;
};

// GDI's rounded regions leave out one more row and column than its rounded outlines.
Region RoundedRegion(const Rect& r, int corner) {
    return r.IsEmpty() ? Region(r)
                       : Region(CreateRoundRectRgn(r.left, r.top, r.right + 1, r.bottom + 1, corner, corner));
}

void FillBand(Canvas& canvas, const Rect& rect, const Region& hole) {
    Region band(rect);
    band.Subtract(hole);
    // The gradient spans the whole rectangle, and the clip keeps it off the interior. A clip set
    // before is replaced here, and none is left afterwards.
    canvas.SetClip(band);
    FillGradient(canvas, rect, themeColor1, themeColor2, theme.gradient, 256);
    canvas.ClearClip();
}

Rect DrawSquareFrame(Canvas& canvas, const Rect& rect, Bevel bevel, Region* inside) {
    FillBand(canvas, rect, Region(rect.Inset(theme.width)));
    // At width 3 the band covers pixels 0 to 2, the bevel pixel 3, and the client starts at 4.
    // Width 0 must not use FrameInset(), which would return 1.
    const Rect client = rect.Inset(theme.width > 1 ? FrameInset() : theme.width);
    if (theme.width > 1) {
        const auto [left, top, right, bottom] = client;
        canvas.SetPen({bevel.dark});
        canvas.Polyline(std::array<Point, 3>{{{left - 1, bottom}, {left - 1, top - 1}, {right + 1, top - 1}}});
        canvas.SetPen({bevel.light});
        // Drawn second, light takes the lower left corner; the upper right stays dark, as a GDI
        // polyline leaves out its last point.
        canvas.Polyline(std::array<Point, 3>{{{left - 1, bottom}, {right, bottom}, {right, top - 1}}});
    }
    if (inside) *inside = Region(client);
    return client;
}

Rect DrawRoundedFrame(Canvas& canvas, const Rect& rect, Bevel bevel, FrameOption option, Region* inside) {
    const Rect opening = rect.Inset(theme.width);
    if (theme.width > 1 && !opening.IsEmpty()) {
        canvas.SetBrushClear();
        canvas.SetPen({bevel.dark});
        canvas.RoundRect(opening, kCorner);
        // Protects the dark outline at the top and left, so that light covers only the lower and
        // right sides. FillBand() drops this clip again.
        canvas.IntersectClip({opening.left + 2, opening.top + 2, rect.right, rect.bottom});
        canvas.SetPen({bevel.light});
        canvas.RoundRect(opening, kCorner);
    }
    FillBand(canvas, rect, RoundedRegion(opening, kCorner));
    if (inside) *inside = RoundedRegion(opening.Inset(1), kCorner - 2);
    // Tight counts only if the caller takes the region too: at width 3 the inset is then 4,
    // otherwise 5.
    return rect.Inset(option == FrameOption::Tight && inside ? FrameInset() : FrameInset() + 1);
}

}  // namespace

FrameTheme FrameTheme::Limited() const {
    const auto limit = [](int component) { return std::clamp(component, 0, kHlsMax); };
    return {{limit(color.hue), limit(color.luminance), limit(color.saturation)},
            std::clamp(width, 0, kWidestFrame),
            style,
            gradient};
}

const FrameTheme& GetFrameTheme() {
    return theme;
}

void SetFrameTheme(const FrameTheme& wanted) {
    theme = wanted.Limited();
    const auto [hue, luminance, saturation] = theme.color;
    themeColor1 = HLSToRGB(theme.color);
    // The same hue, darker and greyer, stopping at 0: luminance 100 and saturation 120 become 0
    // and 70.
    themeColor2 = HLSToRGB({hue, std::max(luminance - 130, 0), std::max(saturation - 50, 0)});
}

Color ThemeColor1() {
    return themeColor1;
}

Color ThemeColor2() {
    return themeColor2;
}

int FrameInset() {
    return theme.width == 1 ? 1 : theme.width + 1;
}

Rect DrawFrame(Canvas& canvas, const Rect& rect, Color background, FrameOption option, Region* inside) {
    canvas.ClearClip();
    if (background != kNoColor) canvas.FillRect(rect, background);
    const Bevel bevel{GetGradientColor(themeColor1, background, 100, 50),
                      GetGradientColor(themeColor2, background, 100, 60)};
    const Rect client = theme.IsRounded() ? DrawRoundedFrame(canvas, rect, bevel, option, inside)
                                          : DrawSquareFrame(canvas, rect, bevel, inside);
    // A rectangle 6 wide with an inset of 4 on each side has no client area, and the caller gets a
    // default rectangle instead of an inverted one.
    return client.IsEmpty() ? Rect{} : client;
}

}  // namespace sorvex
