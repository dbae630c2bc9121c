/*
 * Tests the property grid from its values outwards: how they compare and convert, how rows notify
 * their handlers, how they are worded and painted, and how the in-place editors behave. The
 * InplaceEditor tests work a real grid on a Stage, where Edit adds a row, clicks it and opens its
 * editor. The row's handler gathers what is written, and TakeWritten empties that list, so a check
 * covers what came since the one before.
 */
#include <gtest/gtest.h>

#include "Driving.h"
#include "editor/controllers/PropertyController.h"
#include "editor/grid/ColorList.h"
#include "editor/grid/GridSetting.h"
#include "editor/grid/NumericalEdit.h"
#include "foundation/Colors.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

TEST(RowValue, ComparesByValueAndKeepsNothingApartFromZero) {
    EXPECT_TRUE(Variant(4) == 4.0 && Variant(L"4") == 4 && Variant(true) == 1);
    // An empty value equals neither 0 nor empty text. Text is compared as a number only against a
    // number, so L"4" equals 4 but not L"4.0".
    EXPECT_FALSE(Variant() == 0 || Variant() == L"" || Variant(L"x") == 0 || Variant(L"4") == L"4.0");
    EXPECT_EQ(Variant(0xFF000005u).As<Color>(), 0xFF000005u);
    EXPECT_EQ(Variant(-0.0).AsString(), L"0");
    EXPECT_EQ(Variant(44.1).AsString(), L"44.1");
    // Values that differ merge to empty, and the result stays empty. Otherwise a third object with
    // 2 would hide that the first had 1.
    EXPECT_TRUE(MergeVariant(MergeVariant(1, 2), 2).IsEmpty());

    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(RescaleVariant(10, 0, 20, 0, 255).AsInteger(), 128);
    EXPECT_EQ(RescaleVariant(5, 0, 20, 10, 0).AsInteger(), 7);  // -2.5 rounds to -3 before 10 is added
    // Mirrored within the range: 1 + 10 - 3 = 8.
    EXPECT_EQ(ReverseVariant(3, 1, 10).AsInteger(), 8);
    EXPECT_TRUE(ReverseVariant({}, 1, 10).IsEmpty());
}

TEST(Rows, TellTheirHandlersOfChangesButNotDuringARefresh) {
    TValueInfoList rows;
    TValueInfo& first = rows.AddValueInfo(L"first", TYesNoControlData{}, true);
    TValueInfo& second = rows.AddValueInfo(L"second", TUpDownControlData{});
    std::string log;
    first.OnChange = [&](TValueInfo&) { log += '1', second.ShowValue(7); };
    second.OnChange = [&](TValueInfo&) { log += '2'; };

    // Already true, so nothing is logged. The 0 then differs from second's empty value and logs
    // '2', and SetAsBoolean logs '1' even though the value stays the same. Its handler sets second
    // to 7 through ShowValue, which calls no handler.
    first.SetValue(true);
    second.SetValue(0);
    first.SetAsBoolean(true);
    EXPECT_EQ(log, "21");
    EXPECT_EQ(second.Value().AsInteger(), 7);

    int refreshes = 0;
    rows.OnRefreshed = [&] { ++refreshes; };
    second.OnRefresh = [&](TValueInfo& row) { row.SetValue(9), first.SetVisible(false); };
    // The refresh sits inside an update, yet OnRefreshed may come only once. The 9 written
    // meanwhile must not reach OnChange, so the log stays as it was.
    rows.Update([&] { rows.RefreshGrid(); });
    EXPECT_EQ(log, "21");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(rows.VisibleRows(), std::vector{&second});
}

TEST(Rows, SayTheirValueByTheirKind) {
    // The first text is shown and the second is stored. The cases below find the path whatever its
    // case, and give empty text for a value that is not in the list.
    const auto faces = TDropDownControlData::Storing({{L"a=b", L"C:\\a=b.apf"}});
    const TUpDownControlData range{.MinValue = 0, .MaxValue = 9, .MinText = L"off", .Suffix = L"ms"};
    const std::tuple<TControlData, Variant, std::wstring> cases[] = {
        {range, 0, L"off"},
        {range, 9, L"9ms"},
        {range, {}, L""},
        {TEditControlData{.Suffix = L"dB"}, -0.5, L"-0.5dB"},
        {faces, L"c:\\A=B.APF", L"a=b"},
        {faces, L"gone", L""},
        {TDropDownControlData::NoYes(), true, L"はい"},
        {TDropDownControlData::NoYes(), 2, L""},
        {TColorBoxControlData{}, kNoColor, L"なし"},
    };
    TValueInfoList rows;
    for (const auto& [data, value, text] : cases) EXPECT_EQ(rows.AddValueInfo(L"", data, value).ValueText(), text);

    // A program before the address still makes a link, but not one to be opened. The prefix is
    // matched in lower case only.
    const TValueInfo& program = rows.AddValueInfo(L"", LabelData{}, L"calc.exe http://a");
    EXPECT_TRUE(program.IsLink());
    EXPECT_FALSE(program.IsOpenable());
    EXPECT_TRUE(rows.AddValueInfo(L"", LabelData{}, L"http://a").IsOpenable());
    EXPECT_FALSE(rows.AddValueInfo(L"", LabelData{}, L"HTTP://a").IsLink());
}

TEST(RowPainter, KeepsLevelBarsAndSwatchesWithinTheirCell) {
    const ui::Toolkit toolkit;
    const auto boundsOf = [](Color color, int cellWidth, TControlData data, Variant value) {
        TValueInfoList rows;
        Bitmap picture({400, 20});
        picture.FillRect(picture.Bounds(), kWhite);
        PaintRow(picture, rows.AddValueInfo(L"", data, value), {.value = {-1, 0, cellWidth + 1, 20}});
        return BoundsOf(picture, color);
    };
    // In 160 x 20 the bar's inside is (22, 7, 139, 14), which holds 20 segments; in 40 x 20 it is 27 wide.
    const Color bar = ui::SystemColor(COLOR_HIGHLIGHT);
    const TTrackBarControlData range{.MinValue = 10, .MaxValue = 20};
    // 15 is halfway from 10 to 20, so 10 of the 20 segments are filled. Each takes 6 pixels, the
    // last of them a gap, which puts the right edge at 22 + 60 - 1 = 81.
    EXPECT_EQ(boundsOf(bar, 160, range, 15), Rect(22, 7, 22 + 10 * 6 - 1, 14));
    // The last segment begins at 22 + 19 * 6 = 136 and is cut off at 139.
    EXPECT_EQ(boundsOf(bar, 160, range, 9999), Rect(22, 7, 139, 14));
    EXPECT_EQ(boundsOf(bar, 160, range, -9999), Rect());
    EXPECT_EQ(boundsOf(bar, 160, TTrackBarControlData{}, 5), Rect());
    EXPECT_EQ(boundsOf(bar, 40, range, 20), Rect(7, 7, 34, 14));
    EXPECT_EQ(boundsOf(kRed, 160, TColorBoxControlData{.DefaultColorColor = kRed}, kDefaultColor),
              Rect(21, 6, 140, 15));
}

TEST(NumberEntry, IgnoresALimitOfZeroAndWhatIsNoNumber) {
    // 150 is cut to 100, but -5 stays below a minimum of 0 and 9 above a maximum of 0, as a zero
    // sets no limit. 1e999 is too large for a double and counts as no number.
    const std::tuple<const wchar_t*, NumberLimits, std::optional<double>> cases[] = {
        {L"150", {0, 100}, 100}, {L"-5", {0, 100}, -5}, {L"9", {-80, 0}, 9}, {L"-0.5", {}, -0.5},
        {L"-", {}, {}},          {L"nan", {}, {}},      {L"1e999", {}, {}},
    };
    for (const auto& [text, limits, number] : cases) EXPECT_EQ(ReadNumber(text, limits), number) << text;
}

TEST(ColorBox, PrefersNamedColoursAndRemembersSixteenCustomOnes) {
    ColorList colors({ColorChoice::None, ColorChoice::Rainbow});
    const Strings names = colors.Names();
    // The special choices keep an order of their own: Rainbow comes before None, though they were
    // asked for the other way round.
    EXPECT_EQ(Strings(names.begin(), names.begin() + 4), (Strings{L"Custom...", L"(Rainbow)", L"(None)", L"Black"}));
    EXPECT_EQ(ColorList().Count(), 141);
    EXPECT_EQ(names[colors.Place(kBlack)], L"Black");
    // Red is in the low byte, so SkyBlue, 87CEEB on the web, is written 0xEBCE87.
    EXPECT_EQ(names[colors.Place(0xEBCE87)], L"SkyBlue");
    // A colour without a name is placed at the custom entry, which takes on that colour.
    EXPECT_EQ(colors.Place(0x010203), ColorList::kCustom);
    EXPECT_EQ(colors[ColorList::kCustom].color, 0x010203u);

    std::vector<Color> history;
    // The newest goes to the front, and the seventeenth pushes out colour 1. Remembering 5 again
    // neither adds an entry nor moves it, so 17 stays in front and 2 at the back.
    for (Color color = 1; color <= 17; ++color) RememberColor(history, color);
    RememberColor(history, 5);
    EXPECT_EQ(history.size(), 16u);
    EXPECT_EQ(std::pair(history.front(), history.back()), std::pair(17u, 2u));
}

class InplaceEditor : public testing::Test {
protected:
    InplaceEditor() { grid_.SetBounds(stage_.ClientRect()); }

    // Adds a row and begins to edit it.
    TValueInfo& Edit(TControlData data, Variant value = {}) {
        TValueInfo& row = grid_.Rows().AddValueInfo(L"row", std::move(data), std::move(value));
        // Set after the row has its starting value, so that value is not recorded as written.
        row.OnChange = [this](TValueInfo& changed) { written_.push_back(changed.Value().AsString()); };
        grid_.Rows().RefreshGrid();
        // The new row is the last visible one, and ClickRow counts from 0.
        ClickRow(GridOf(stage_.Handle()), static_cast<int>(grid_.Rows().VisibleRows().size()) - 1);
        PressKey(GetFocus(), VK_F2);
        return row;
    }
    Strings TakeWritten() { return std::exchange(written_, {}); }

    // Declared before the grid, which is built on it and must be destroyed first.
    Stage stage_;
    TfrGridSetting grid_{stage_};
    Strings written_;
};

TEST_F(InplaceEditor, NumbersAreWrittenAtEveryKeyAndSteppedWithinTheirLimits) {
    TValueInfo& level = Edit(TEditControlData{.Numerical = true, .MinValue = -80}, 0);
    PressKey(GetFocus(), VK_UP);
    EXPECT_EQ(TakeWritten(), Strings{});
    // The lone '-' is no number and writes an empty value. The 'e' is refused, so '2' makes -12;
    // the point changes no value and writes nothing, and '5' makes -12.5.
    Type(GetFocus(), L"-1e2.5");
    EXPECT_EQ(TakeWritten(), (Strings{L"", L"-1", L"-12", L"-12.5"}));

    // What a handler makes of the entry shows when the typing is over.
    const HWND box = GetFocus();
    level.ShowValue(-3);
    PressKey(box, VK_RETURN);
    EXPECT_EQ(TextOf(box), L"-3");
    EXPECT_EQ(GetFocus(), GridOf(stage_.Handle()));

    Edit(TUpDownControlData{.MinValue = 10, .MaxValue = 50, .Increment = 5});
    EXPECT_EQ(TextOf(GetFocus()), L"");
    PressKey(GetFocus(), VK_UP);
    // 4 is raised to 10, 48 is within the limits, and 480 is lowered to 50. The 15 before them is
    // one step up from the minimum, since the row was empty.
    Type(GetFocus(), L"480");
    EXPECT_EQ(TakeWritten(), (Strings{L"15", L"10", L"48", L"50"}));
}

TEST_F(InplaceEditor, ChoicesWriteOnlyWhenChosen) {
    Edit(TYesNoControlData{});
    EXPECT_EQ(TakeWritten(), Strings{});  // though an unchecked radio button has got the focus
    // Choosing the same answer twice writes it twice, so the two 1s are expected; the arrow key
    // then moves on to No.
    Press(GetFocus());
    Press(GetFocus());
    PressKey(GetFocus(), VK_RIGHT);
    EXPECT_EQ(TakeWritten(), (Strings{L"1", L"1", L"0"}));

    Edit(TDropDownControlData::Storing({{L"one", L"4"}, {L"two", L"7"}}), 4);
    PressKey(GetFocus(), VK_DOWN);
    Edit(TColorBoxControlData{{ColorChoice::Default}}, kDefaultColor);
    PressKey(GetFocus(), VK_DOWN);
    Edit(TTrackBarControlData{.MinValue = -10, .MaxValue = 10, .LineSize = 3}, -5);
    PressKey(GetFocus(), VK_RIGHT);
    // One step each: the second choice stores 7, the colour after the default is black, which is
    // 0, and the track bar goes from -5 by 3 to -2.
    EXPECT_EQ(TakeWritten(), (Strings{L"7", L"0", L"-2"}));

    Edit(TEllipsisControlData{.OnEllipsisClick = [](TValueInfo& row, HWND) { row.SetValue(L"picked"); }}, L"a\r\nb");
    // The box holds a single line, so the line break is left out of what it shows.
    EXPECT_EQ(TextOf(GetFocus()), L"ab");
    Press(ShownControl(stage_.Handle(), L"Button", L"..."));
    EXPECT_EQ(TextOf(GetFocus()), L"picked");
    EXPECT_EQ(TakeWritten(), Strings{L"picked"});
}

TEST_F(InplaceEditor, AFailingHandlerIsReportedAndEditingGoesOn) {
    static std::wstring shown;
    // The error is shown in a modal box, which keeps Type from returning. Its message loop still
    // serves timers, so this one finds the box, reads its text and closes it. A callback without
    // captures is needed here, hence the static string.
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) {
        const HWND box = FindWindowW(L"#32770", nullptr);
        if (!IsWindowVisible(box)) return;
        KillTimer(nullptr, timer);
        shown = TextOf(ShownControls(box, L"Static").back());
        EndDialog(box, IDOK);
    });
    TValueInfo& row = Edit(TEditControlData{});
    AfterChange(row, [](TValueInfo& changed) {
        if (changed.Value() == L"a") throw Error(L"refused");
    });
    Type(GetFocus(), L"ab");
    EXPECT_EQ(shown, L"refused");
    // The refused entry is in the list as well, because it had been written before the handler
    // threw.
    EXPECT_EQ(TakeWritten(), (Strings{L"a", L"ab"}));
}

TEST_F(InplaceEditor, FollowsItsRowAndLeavesWithIt) {
    TValueInfo& above = grid_.Rows().AddHeader(L"above");
    TValueInfo& row = Edit(TEditControlData{}, L"text");
    const HWND box = GetFocus();
    const auto top = [box] {
        RECT rect;
        return GetWindowRect(box, &rect), rect.top;
    };
    const int before = top();
    above.SetVisible(false);
    // The editor moves up by the height of the hidden row and the one-pixel line between rows.
    EXPECT_EQ(top(), before - ui::Scaled(20) - 1);

    row.SetEnabled(false);
    grid_.Rows().RefreshGrid();
    EXPECT_FALSE(IsWindowVisible(box));
    row.SetEnabled(true);
    grid_.Rows().RefreshGrid();
    EXPECT_TRUE(IsWindowVisible(box));

    // Hiding the row takes the editor away without a refresh, and the focus must go to the grid
    // rather than stay in a hidden box.
    row.SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(box));
    EXPECT_EQ(GetFocus(), GridOf(stage_.Handle()));
}

}  // namespace
}  // namespace sorvex::test
