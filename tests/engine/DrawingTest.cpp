/*
 * Checks drawing by painting into small bitmaps and reading pixels back. Frames, gradients,
 * tinting, bitmap fonts and the laying of one bitmap onto another each have a table or a few calls
 * with exact expected results. Most expectations are colours at chosen points or the bounds of one
 * colour, so a change in rounding by a single pixel or colour step is noticed.
 */
#include "engine/drawing/BitmapFont.h"
#include "engine/drawing/Fills.h"
#include "engine/drawing/Frame.h"
#include "engine/meter/Composition.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

TEST(Frame, LeavesTheClientRectangleThatItsStyleAllows) {
    // In a bitmap of 40 by 30, a square frame of 6 leaves one more pixel free on each side: 7 to
    // 33 and 7 to 23. Widths of zero or less leave everything. A width of 14 leaves no client
    // area, and neither does two thousand million, whose double no longer fits in an int.
    const struct {
        int width;
        FrameStyle style;
        FrameOption option;
        Rect client;
    } cases[] = {
        {0, FrameStyle::Square, FrameOption::Roomy, {0, 0, 40, 30}},
        {-4, FrameStyle::Square, FrameOption::Roomy, {0, 0, 40, 30}},
        {1, FrameStyle::Square, FrameOption::Roomy, {1, 1, 39, 29}},
        {6, FrameStyle::Square, FrameOption::Roomy, {7, 7, 33, 23}},
        {6, FrameStyle{2}, FrameOption::Roomy, {8, 8, 32, 22}},
        {6, FrameStyle::Rounded, FrameOption::Tight, {7, 7, 33, 23}},
        {14, FrameStyle::Square, FrameOption::Roomy, {}},
        {2'000'000'000, FrameStyle::Rounded, FrameOption::Roomy, {}},
    };
    for (const auto& [width, style, option, client] : cases) {
        SetFrameTheme({{0, 120, 255}, width, style});
        Bitmap bitmap({40, 30});
        Region inside;
        EXPECT_EQ(DrawFrame(bitmap, bitmap.Bounds(), kWhite, option, &inside), client) << width;

        // Whatever a meter paints inside, the band stays.
        bitmap.SetClip(inside);
        // The fill covers the whole bitmap, so only the clip region from DrawFrame protects the
        // band. The first probe lies on the left edge at half height, away from the corners, the
        // second in the middle.
        bitmap.FillRect(bitmap.Bounds(), kYellow);
        EXPECT_EQ(ColorAt(bitmap, {0, 15}), width > 0 ? kRed : kYellow) << width;
        EXPECT_EQ(ColorAt(bitmap, {20, 15}) == kYellow, !client.IsEmpty()) << width;
    }
}

TEST(Fills, GradientBandsCoverTheRectangle) {
    Bitmap bitmap({10, 10});
    // Ten rows in three bands break at 10 / 3 = 3 and 20 / 3 = 6, and the last band takes the four
    // rows that remain.
    FillGradient3(bitmap, bitmap.Bounds(), kRed, kYellow, kWhite, GradientDirection::Vertical, 3);
    EXPECT_EQ(BoundsOf(bitmap, kYellow), (Rect{0, 3, 10, 6}));
    EXPECT_EQ(BoundsOf(bitmap, kWhite), (Rect{0, 6, 10, 10}));
    // With zero steps the first colour fills all 100 pixels.
    FillGradient(bitmap, bitmap.Bounds(), kRed, kWhite, GradientDirection::Horizontal, 0);
    EXPECT_EQ(CountPixels(bitmap, kRed), 100);
}

TEST(Fills, FadingRoundsDownAndSnapsWhatNoLongerMoves) {
    Bitmap bitmap({3, 1});
    bitmap.FillRect({0, 0, 3, 1}, 0x00FF10);
    bitmap.FillRect({1, 0, 2, 1}, 0x7F7F7F);
    // The first rectangle hangs over the bottom and still takes effect. The second starts left of
    // the bitmap and is expected to do nothing, which the last pixel shows, as it lies in that one
    // only.
    const Rect rects[] = {{0, 0, 2, 9}, {-1, 0, 3, 1}};
    TintBitmapRects(bitmap, 0x808080, 64, rects);
    // A quarter of the way to 0x80 in each byte: 0x00 becomes 0x20, 0xFF becomes 223.25 and so
    // 0xDF, 0x10 becomes 0x2C. For 0x7F the step is a quarter and is lost, so tinting leaves it,
    // while fading jumps to the target.
    EXPECT_EQ(ColorAt(bitmap, {0, 0}), 0x20DF2Cu);
    EXPECT_EQ(ColorAt(bitmap, {1, 0}), 0x7F7F7Fu);
    FadeBitmapRects(bitmap, 0x808080, 64, rects);
    EXPECT_EQ(ColorAt(bitmap, {1, 0}), 0x808080u);
    EXPECT_EQ(ColorAt(bitmap, {2, 0}), 0x00FF10u);
}

TEST(BitmapFonts, MeasureAndPlaceText) {
    EXPECT_EQ(MeasureText(L"10k", {L"#sorvex", 7}), (Size{16, 7}));
    EXPECT_EQ(MeasureText(L"10kV", {L"#sorvex", 6}), (Size{12, 6}));
    // A character the font lacks takes no width, but the height remains.
    EXPECT_EQ(BitmapFont::Large().Measure(L"?"), (Size{0, 7}));

    const struct {
        const BitmapFont& font;
        Rect rect;
        UINT flags;
        Rect ink;
    } cases[] = {
        {BitmapFont::Large(), {10, 10, 31, 20}, DT_CENTER, {13, 10, 29, 17}},
        {BitmapFont::Small(), {10, 10, 27, 20}, DT_CENTER | DT_BOTTOM, {12, 14, 24, 20}},
        {BitmapFont::Large(), {10, 10, 20, 12}, DT_RIGHT | DT_NOCLIP, {4, 10, 20, 17}},
        {BitmapFont::Large(), {10, 10, 20, 12}, DT_LEFT, {10, 10, 20, 12}},
    };
    // The text is 16 wide in the large font. Aligned right to 20 it starts at 4, outside its
    // rectangle, which DT_NOCLIP permits; without that flag the ink ends at the rectangle.
    for (const auto& [font, rect, flags, ink] : cases) {
        Bitmap bitmap({40, 30});
        bitmap.SetTextColor(kRed);
        bitmap.SetBrushClear();
        font.Draw(bitmap, L"10k", rect, flags);
        EXPECT_EQ(BoundsOf(bitmap, kRed), ink);
        EXPECT_EQ(CountPixels(bitmap, kWhite), 0);
    }
}

TEST(Composition, LaysAMeterOnByItsMode) {
    constexpr Color kUnder = 0x0000C8;
    constexpr Color kKey = 0xC80000;
    constexpr Color kInk = 0x00C800;
    const struct {
        Transparency mode;
        std::uint8_t alpha;
        bool inverted;
        Color atKey, atInk;
    } cases[] = {
        {Transparency::Opaque, 51, false, kKey, kInk},
        {Transparency::Translucent, 51, false, 0x2800A0, 0x0028A0},
        {Transparency::ColorKeyed, 51, false, kUnder, kInk},
        {Transparency::ColorKeyed, 51, true, kUnder, 0xFF37FF},
        {Transparency::TranslucentColor, 51, false, 0x2800A0, kInk},
        {Transparency::KeyedAndTranslucent, 51, false, kUnder, 0x0028A0},
        {Transparency::KeyedAndTranslucent, 0, false, kUnder, kUnder},
        {Transparency{5}, 51, false, kUnder, kUnder},
    };
    Bitmap meter({4, 3});
    meter.FillRect(meter.Bounds(), kKey);
    meter.FillRect({2, 0, 4, 3}, kInk);
    for (const auto& [mode, alpha, inverted, atKey, atInk] : cases) {
        Bitmap target({2, 1});
        target.FillRect(target.Bounds(), kUnder);
        // The offset of -1 puts meter pixels (1, 1) and (2, 1) on the target, one on each side of
        // the border between key and ink.
        Compose(target, {-1, -1}, meter, {mode, alpha, kKey, inverted});
        EXPECT_EQ(ColorAt(target, {0, 0}), atKey) << static_cast<int>(mode);
        EXPECT_EQ(ColorAt(target, {1, 0}), atInk) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace sorvex::test
