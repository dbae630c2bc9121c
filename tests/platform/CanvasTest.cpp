/*
 * Draws on small bitmaps and counts pixels and GDI objects to show which state outlives a resize,
 * a failed resize or a borrowed context, and when text fills its background.
 */
#include "platform/Canvas.h"

#include "support/Support.h"

namespace sorvex::test {
namespace {

TEST(Canvas, TextIsOpaqueOnlyWithASolidBrush) {
    Bitmap bitmap({40, 40});
    bitmap.SetBrushColor(kRed);
    bitmap.SetBrushClear();
    bitmap.TextAt({}, L" ");
    EXPECT_EQ(CountPixels(bitmap, kRed), 0);

    bitmap.SetBrushColor(kRed);
    bitmap.FillRect({30, 30, 40, 40}, kYellow);
    bitmap.TextAt({}, L" ");
    EXPECT_EQ(ColorAt(bitmap, {0, 0}), kRed);
}

TEST(Canvas, KeepsItsToolsAcrossResizesAndLeaksNone) {
    Bitmap().SetFont({});  // GDI makes a few objects of its own at first use
    const int before = CountGdiObjects();
    {
        Bitmap bitmap({4, 4});
        for (int i = 2; i < 60; ++i) {
            bitmap.SetPen({kRed, i});
            bitmap.SetFont({.size = i});
            bitmap.SetBrush({static_cast<Color>(i), BrushStyle::Cross});
        }
        bitmap.SetPen({kYellow, 3});
        // The pen is set before the resize, so the line three pixels thick proves that it passes
        // to the resized bitmap.
        bitmap.SetSize({20, 20});
        bitmap.DrawLine({5, 10}, {15, 10});
        EXPECT_EQ(BoundsOf(bitmap, kYellow).Height(), 3);
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

TEST(Canvas, ABitmapTooLargeForMemoryFailsAndStaysAsItWas) {
    Bitmap bitmap({3, 2});
    // 2^40 pixels cannot be had, and the failure must leave the old 3 by 2 surface usable.
    EXPECT_THROW(bitmap.SetSize({1 << 20, 1 << 20}), Error);
    EXPECT_EQ(bitmap.Extent(), (Size{3, 2}));
    bitmap.FillRect({0, 0, 9, 9}, kRed);
    EXPECT_EQ(CountPixels(bitmap, kRed), 6);
}

TEST(Canvas, GivesABorrowedContextBackAsItWas) {
    Bitmap owner({10, 10});
    owner.SetBrushColor(kYellow);
    {
        BorrowedCanvas borrowed(owner.Handle());
        borrowed.SetBrush({kRed, BrushStyle::Cross});
        borrowed.IntersectClip({0, 0, 1, 1});
    }
    // A cross brush or a clip of one pixel left behind would keep the count below 100.
    owner.FillRect(owner.Bounds());
    EXPECT_EQ(CountPixels(owner, kYellow), 100);
}

}  // namespace
}  // namespace sorvex::test
