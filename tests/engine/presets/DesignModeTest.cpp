/*
 * Tests the design mode of a preset, in which meters are moved, resized, aligned and selected
 * before the layout is accepted or cancelled. The fixture stores a layout, builds a rig on it and
 * enters design mode through the menu. Tests then send mouse messages or run menu commands, draw a
 * frame so that the change takes effect, and compare bounds, selection, drawing order or registry
 * values. Arranging rectangles by alignment command is also tested on its own, without a preset.
 */
#include <random>
#include <set>

#include "PresetRig.h"
#include "engine/presets/design/LayoutCommands.h"
#include "support/HostileValues.h"
#include "support/Pictures.h"

namespace sorvex::test {
namespace {

using Names = std::set<std::wstring>;

// These are the bounds that the entries of kMeters produce. The text gives left, top, width and
// height, so 20:20:100:60 becomes 20, 20, 120, 80. Change both together.
constexpr Rect kA{20, 20, 120, 80};
constexpr Rect kB{205, 145, 265, 185};
constexpr wchar_t kMeters[] = L"1@Info@20:20:100:60,0@Unknown,2@Info@205:145:60:40";

// Two meters that take any size, and an entry between them that makes none.
class Design : public testing::Test {
protected:
    // The values must be in the registry before the rig is built, as it loads them while it is
    // constructed. Grid and guides get different colours so that tests can tell their pixels
    // apart.
    Design() {
        key.WriteString(L"Meters", kMeters);
        key.WriteInteger(L"Color SnapGrid", kBlue);
        key.WriteInteger(L"Color SnapSide", kGreen);
        rig.emplace();
        Click({CaptionText::DesignMode});
    }

    // The id must belong to an existing meter, because the result of the search is dereferenced
    // unchecked. Building a new rig ends the life of the returned meter.
    TCustomMeter& Meter(std::wstring_view setId) const {
        return **std::ranges::find(rig->preset.GetMeters(), setId, &TCustomMeter::GetSubKey);
    }
    Rect Bounds(std::wstring_view setId) const { return Meter(setId).GetDisplayPosition(0).GetBoundsRect(); }
    // Joins the ids of the selected meters in a fixed order, so "12" means both, whichever is
    // drawn on top.
    std::wstring Selected() const {
        std::wstring ids;
        for (const wchar_t* id : {L"1", L"2"}) ids += Meter(id).GetPositionInverted(0) ? id : L"";
        return ids;
    }
    std::wstring Topmost() const { return rig->preset.GetMeters().back()->GetSubKey(); }

    void Click(MenuPath path, TCustomMeter* on = nullptr) {
        test::Click(rig->preset.BuildPresetMenu(on), path);
        rig->Draw();
    }
    // Leaves the button down, so that tests can look at or interrupt a drag in progress. The move
    // comes in two steps, and the result has to match the whole distance: halfway to 13, 17 is 6,
    // 8.
    void Hold(Point from, Point by, WPARAM keys = 0) {
        rig->Mouse(WM_LBUTTONDOWN, from, keys);
        rig->Mouse(WM_MOUSEMOVE, from + Point{by.x / 2, by.y / 2}, keys);
        rig->Mouse(WM_MOUSEMOVE, from + by, keys);
        rig->Draw();
    }
    void Drag(Point from, Point by, WPARAM keys = 0) {
        Hold(from, by, keys);
        rig->Mouse(WM_LBUTTONUP, from + by, keys);
        rig->Draw();
    }

    TRegistryEx key = PresetKey(L"user1");
    std::optional<PresetRig> rig;
};

TEST_F(Design, MovesAndResizesByEveryGripAndSnaps) {
    // The grid has steps of 10. Moving by 13, 17 takes the corner from 20, 20 to 33, 37, which
    // snaps to 30, 40, while Shift keeps 33, 37. In the row with the nearer neighbour the right
    // edge comes to 203, where the other meter at 205 beats the grid line at 200.
    const struct {
        Point from;
        Point by;
        Rect result;
        WPARAM keys = 0;
    } cases[] = {
        {{70, 50}, {13, 17}, {30, 40, 130, 100}},  {{70, 50}, {13, 17}, {33, 37, 133, 97}, MK_SHIFT},
        {{25, 50}, {7, 9}, {30, 20, 120, 80}},     {{23, 50}, {-27, 0}, {-10, 20, 120, 80}},
        {{23, 50}, {-23, 0}, {0, 20, 120, 80}},    {{22, 78}, {10, 10}, {30, 20, 120, 90}},
        {{70, 75}, {10, 10}, {20, 20, 120, 90}},   {{118, 78}, {10, 10}, {20, 20, 130, 90}},
        {{115, 50}, {10, 10}, {20, 20, 130, 80}},  {{118, 22}, {10, 10}, {20, 30, 130, 80}},
        {{70, 25}, {10, 10}, {20, 30, 120, 80}},   {{22, 22}, {10, 10}, {30, 30, 120, 80}},
        {{118, 50}, {-300, 0}, {20, 20, 30, 80}},   // the least width
        {{118, 78}, {83, 64}, {20, 20, 205, 145}},  // the neighbour is nearer than the grid
        {{70, 50}, {243, 0}, {265, 20, 365, 80}},   // an edge with a neighbour wins over one without
    };
    for (const auto& c : cases) {
        Drag(c.from, c.by, c.keys);
        EXPECT_EQ(Bounds(L"1"), c.result);
        // Every row starts from the same bounds, so the meter is put back after each drag.
        Meter(L"1").GetDisplayPosition(0).SetBoundsRect(kA);
    }
    // With a width off the grid, the view's own edge can be told from a grid line: the drag ends
    // at 402, nearer to 403 than to 400.
    rig->size = {403, 300};
    rig->Draw();
    Drag({118, 50}, {282, 0});
    EXPECT_EQ(Bounds(L"1").right, 403);
}

TEST_F(Design, ShowsTheGridAndWhileDraggingTheGuides) {
    EXPECT_EQ(rig->At({150, 5}), kBlue);
    EXPECT_EQ(rig->At({155, 5}), kBlack);
    Hold({118, 50}, {84, 0});
    // The right edge, dragged to 204, snaps to the neighbour's left edge at 205. The guides reach
    // from the top of one meter to the bottom of the other, and the next check reads a point in
    // the gap between them.
    EXPECT_EQ(BoundsOf(rig->screen, kGreen), (Rect{20, 20, 205, 185}.Moved(rig->kOrigin)));
    EXPECT_EQ(rig->At({204, 125}), kGreen);
    rig->Mouse(WM_LBUTTONUP, {});
    rig->Draw();
    EXPECT_EQ(CountPixels(rig->screen, kGreen), 0);

    // Steps of zero or less act like a grid of single pixels: 155 now has a grid colour, and a
    // move by 3 stays a move by 3.
    rig->Save([](auto& settings) { settings.SetSnapGrid({0, -5}); });
    EXPECT_EQ(rig->At({155, 5}), kBlue);
    Drag({70, 50}, {3, 3});
    EXPECT_EQ(Bounds(L"1").TopLeft(), (Point{23, 23}));
    Click({CaptionText::CancelDesign});
    EXPECT_EQ(CountPixels(rig->screen, kBlue), 0);
}

TEST_F(Design, TheSelectionFollowsTheDraggedMeter) {
    // This drag starts on empty ground and draws a frame from 300, 250 to 250, 170. It covers only
    // part of the second meter, which is enough to select it.
    Drag({300, 250}, {-50, -80});
    EXPECT_EQ(Selected(), L"2");
    // The first meter is not selected, so it moves alone and the selected one stays. Control then
    // adds it to the selection.
    Drag({70, 50}, {10, 0});
    EXPECT_EQ(Bounds(L"2"), kB);
    Drag({70, 50}, {}, MK_CONTROL);
    EXPECT_EQ(Selected(), L"12");
    Drag({70, 50}, {-10, 20});
    // Both meters are resized by the same distance, each with its own lower limit. The first goes
    // from a height of 60 to 10. The second would go from 40 to below zero and stops at 10 as
    // well.
    Drag({118, 98}, {30, -50});
    EXPECT_EQ(Bounds(L"1"), (Rect{20, 40, 150, 50}));
    EXPECT_EQ(Bounds(L"2"), (Rect{195, 165, 285, 175}));

    Click({L"<untitled>", ValueText::Deselect}, &Meter(L"2"));
    Click({ValueText::InvertSelection});
    EXPECT_EQ(Selected(), L"2");
}

TEST_F(Design, LocksRestrainTheMouse) {
    Click({ValueText::FixDrawingOrder});
    Click({ValueText::NoResizing});
    // A corner would normally resize; with resizing locked the same grip moves the meter. The
    // fixed drawing order keeps the dragged meter from coming to the top.
    Drag({22, 22}, {10, 10});
    EXPECT_EQ(Bounds(L"1"), kA.Moved({10, 10}));
    EXPECT_EQ(Topmost(), L"2");
    Click({L"メーターのロック"});
    // The full lock stops movement, but selecting with Control still works.
    Drag({70, 50}, {20, 20}, MK_CONTROL);
    EXPECT_EQ(Bounds(L"1"), kA.Moved({10, 10}));
    EXPECT_EQ(Selected(), L"1");
    EXPECT_FALSE(FindItem(rig->preset.BuildPresetMenu(), {ValueText::NoResizing}).enabled);
}

TEST_F(Design, AKindThatKeepsItsWidthMovesByItsSidesAndCorners) {
    key.WriteString(L"Meters", L"1@SpectrumBar@0:0:100:100@0:200:100:100");
    rig.emplace();
    Click({CaptionText::DesignMode});
    const Rect start = Bounds(L"1");
    Drag({2, 2}, {7, 9}, MK_SHIFT);
    EXPECT_EQ(Bounds(L"1"), start.Moved({7, 9}));
    // The meter has moved down by 9, so this point lies 2 pixels above its lower edge. That edge
    // can still be dragged, although the corner above only moved the meter.
    Drag({30, start.bottom + 7}, {0, 60}, MK_SHIFT);
    EXPECT_EQ(Bounds(L"1").TopLeft(), (Point{7, 9}));
    EXPECT_GT(Bounds(L"1").Height(), start.Height());
}

TEST_F(Design, APlacementIsTriedInDesignModeAndStoredInPlayMode) {
    Click({NameText::MeterPlacement, ValueText::PlacementAutomatic});
    EXPECT_EQ(Bounds(L"1"), (Rect{0, 0, 400, 150}));
    Click({CaptionText::CancelDesign});
    EXPECT_EQ(Bounds(L"1"), kA);

    // Design mode has ended, so the same menu now writes to the registry at once instead of trying
    // a layout out.
    Click({NameText::RearrangementType, ValueText::RearrangeStretch});
    Click({NameText::MeterPlacement, ValueText::PlacementAutomaticColumns});
    EXPECT_EQ(Bounds(L"2"), (Rect{0, 150, 400, 300}));
    EXPECT_EQ(key.ReadInteger(L"MeterRearrangementType"), 4);
    EXPECT_FALSE(FindItem(rig->preset.BuildPresetMenu(), {NameText::RearrangementType}).enabled);
}

TEST_F(Design, TheMenuSizesAndAlignsTheSelection) {
    EXPECT_FALSE(FindItem(rig->preset.BuildPresetMenu(), {NameText::Align}).enabled);
    Click({ValueText::SelectAll});
    // Shared sizes divide the view among the selected meters: 400 by two gives a width of 200, and
    // 300 by two a height of 150.
    const struct {
        NameText menu;
        ValueText command;
        Rect a;
        Rect b;
    } cases[] = {
        {NameText::Resize, ValueText::SmallestWidth, {20, 20, 80, 80}, kB},
        {NameText::Resize, ValueText::LargestWidth, kA, {205, 145, 305, 185}},
        {NameText::Resize, ValueText::SharedWidth, {20, 20, 220, 80}, {205, 145, 405, 185}},
        {NameText::Resize, ValueText::SmallestHeight, {20, 20, 120, 60}, kB},
        {NameText::Resize, ValueText::LargestHeight, kA, {205, 145, 265, 205}},
        {NameText::Resize, ValueText::SharedHeight, {20, 20, 120, 170}, {205, 145, 265, 295}},
        {NameText::Align, ValueText::AlignRight, {165, 20, 265, 80}, kB},
        {NameText::Align, ValueText::JoinVert, kA, {20, 80, 80, 120}},
    };
    for (const auto& c : cases) {
        Click({c.menu, c.command});
        EXPECT_EQ(Bounds(L"1"), c.a);
        EXPECT_EQ(Bounds(L"2"), c.b);
        // Rearranging for an unchanged view brings back the starting bounds, on which the next row
        // relies.
        Click({NameText::Rearrange, ValueText::RearrangeCenter});
    }
}

TEST_F(Design, AcceptingStoresLayoutOrderAndSize) {
    Drag({70, 50}, {10, 10}, MK_CONTROL);
    Click({CaptionText::AcceptDesign});
    EXPECT_EQ(Selected(), L"");
    // Dragging with Control raised the first meter to the top, so it is written last. The entry
    // that makes no meter keeps its place in the text.
    EXPECT_EQ(key.ReadString(L"Meters"), L"2@Info@205:145:60:40,0@Unknown,1@Info@30:30:100:60");
    EXPECT_EQ(key.ReadInteger(L"PlayViewSizeAtDesign Vert"), 300);
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"PresetSize@Design"), L"400x300");
    rig.emplace();
    EXPECT_EQ(Bounds(L"1"), kA.Moved({10, 10}));
}

TEST_F(Design, CancellingOrLeavingRestoresEverythingEvenDuringADrag) {
    Hold({70, 50}, {10, 10}, MK_CONTROL);
    EXPECT_EQ(Topmost(), L"1");
    Click({CaptionText::CancelDesign});
    EXPECT_EQ(Bounds(L"1"), kA);
    EXPECT_EQ(Topmost() + Selected(), L"2");

    Click({CaptionText::DesignMode});
    Hold({70, 50}, {10, 10});
    rig->preset.SetActive(false);
    rig->preset.SetActive(true);
    // The button was never released, yet a move after reactivation must not continue the old drag.
    rig->Mouse(WM_MOUSEMOVE, {200, 200});
    rig->Draw();
    EXPECT_TRUE(rig->preset.IsMode(PresetMode::Play));
    EXPECT_EQ(Bounds(L"1"), kA);
    EXPECT_EQ(key.ReadString(L"Meters"), kMeters);
}

TEST_F(Design, ChangesFromOutsideWaitForItsEnd) {
    Drag({70, 50}, {10, 10});
    rig->Save([](auto& settings) { settings.SetMetersCommaText(L"0@Peak,1@info@1:1:50:50"); });
    TMediaInformation::SetMediaInfo(2, 44100, L"next", {}, {});
    ForceResizing = true;
    rig->Draw();
    EXPECT_EQ(Bounds(L"2"), kB);

    Click({CaptionText::AcceptDesign});
    // Accepting merges both sides: the list comes from outside, so the second meter is gone and
    // Peak is kept, while the first meter gets the bounds it was dragged to.
    EXPECT_EQ(key.ReadString(L"Meters"), L"0@Peak,1@Info@30:30:100:60");
    EXPECT_STREQ(rig->preset.GetMeters().front()->GetKind().typeName, L"Peak");
}

// Whatever the preset's values hold, every command of the design menu, a drag and any size of view; cancelling
// then leaves what was stored as it was.
TEST_F(Design, BearsAnyStoredValueAndLeavesItWhenCancelled) {
    const Names kEdits{TSTR::Name(NameText::MeterPlacement), TSTR::Name(NameText::Rearrange),
                       TSTR::Name(NameText::Align), TSTR::Name(NameText::Resize)};
    const Size kSizes[] = {{0, 0}, {1, 1}, {15, 15}, {33, 7}, {400, 300}};
    // The fixed seed repeats the same sizes and drags in every run, so a failure can be
    // reproduced.
    std::minstd_rand random(7);
    const TUserPresetProperty names;
    for (const StoredValue* value : names.StoredValues()) {
        // The layout is left alone, because it is compared with its original text after each
        // round.
        if (value->Name() == L"Meters") continue;
        for (const auto& [label, raw] : HostileValues()) {
            SCOPED_TRACE(ToCodePage(value->Name()) + " = " + label);
            WriteRaw(key, value->Name(), raw);
            rig.emplace();
            rig->size = kSizes[random() % std::size(kSizes)];
            Click({CaptionText::DesignMode});
            Click({ValueText::SelectAll});
            const Menu menu = rig->preset.BuildPresetMenu();
            for (const MenuItem& item : menu.Items()) {
                if (!item.subMenu || !kEdits.contains(item.caption)) continue;
                for (const MenuItem& command : item.subMenu->Items()) {
                    if (command.action && command.enabled) command.action();
                }
            }
            // The remainder is cast before 100 is subtracted, since the generator's numbers are
            // unsigned and would wrap below zero. Distances run from -100 to 99.
            Drag({70, 50}, {static_cast<int>(random() % 200) - 100, static_cast<int>(random() % 200) - 100});
            Click({CaptionText::CancelDesign});
            EXPECT_TRUE(ReadRaw(key, value->Name()) == raw);
            EXPECT_EQ(key.ReadString(L"Meters"), kMeters);
        }
        key.DeleteValue(value->Name());
    }
}

TEST(AlignRects, PlacesByEveryCommand) {
    using enum AlignCommand;
    constexpr Axis kHorz = Axis::Horizontal;
    constexpr Axis kVert = Axis::Vertical;
    // Corners are listed in the order of the input, but spacing follows the position on the axis.
    // Equal vertical spacing spans 10 to 240; heights of 90 leave two gaps of 70, so the first
    // rectangle, second from the top, lands at 10 + 30 + 70 = 110.
    const struct {
        Axis axis;
        AlignCommand command;
        std::array<Point, 3> corners;
    } cases[] = {
        {kHorz, Start, {{{100, 50}, {100, 10}, {100, 200}}}},  // the topmost leads
        {kHorz, Center, {{{105, 50}, {100, 10}, {110, 200}}}},
        {kHorz, ScreenCenter, {{{30, 50}, {130, 10}, {330, 200}}}},
        {kHorz, EqualSpacing, {{{0, 50}, {145, 10}, {300, 200}}}},
        {kHorz, ScreenEqualSpacing, {{{62, 50}, {174, 10}, {296, 200}}}},
        {kHorz, Join, {{{0, 50}, {50, 50}, {110, 50}}}},
        {kHorz, End, {{{290, 50}, {280, 10}, {300, 200}}}},
        {kVert, Start, {{{0, 10}, {100, 10}, {300, 10}}}},
        {kVert, Center, {{{0, 50}, {100, 45}, {300, 40}}}},
        {kVert, ScreenCenter, {{{0, 75}, {100, 35}, {300, 225}}}},
        {kVert, EqualSpacing, {{{0, 110}, {100, 10}, {300, 200}}}},
        {kVert, ScreenEqualSpacing, {{{0, 134}, {100, 52}, {300, 206}}}},
        {kVert, Join, {{{100, 40}, {100, 10}, {100, 60}}}},
        {kVert, End, {{{0, 220}, {100, 210}, {300, 200}}}},
    };
    for (const auto& c : cases) {
        std::array rects{Rect::At({0, 50}, {50, 20}), Rect::At({100, 10}, {60, 30}), Rect::At({300, 200}, {40, 40})};
        AlignRects(rects, {400, 300}, c.axis, c.command);
        EXPECT_EQ((std::array{rects[0].TopLeft(), rects[1].TopLeft(), rects[2].TopLeft()}), c.corners) << &c - cases;
    }
}

}  // namespace
}  // namespace sorvex::test
