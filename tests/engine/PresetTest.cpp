/*
 * Runs the fixed and the user preset with a single simple meter kind and checks placement,
 * painting, menus, mouse handling and saving. Tests first write settings to the registry, then
 * call Show, which activates the preset anew and renders it into a bitmap. After that they read
 * the meters' rectangles, the pixels or the registry. Settings changed on live objects need only a
 * Draw to take effect.
 */
#include "engine/presets/FixedPreset.h"
#include "engine/presets/UserPreset.h"
#include "foundation/SorvexInformation.h"
#include "foundation/settings/PropertyCache.h"
#include "meters/common/StandardMeter.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// A kind that is nothing but a rectangle of its background colour.
struct BlockProperty : TSizeVariableMeterProperty, IPropChannel {
    // Starts with the left channel alone, so a Block has one rectangle unless another channel mode
    // is stored. The tests store 7 to get two.
    BlockProperty()
        : TSizeVariableMeterProperty({L"TBlock", L"Block", {ColorSlot::Background}, {}}),
          IPropChannel({ChannelMode::Left, ChannelMode::Independent}, ChannelMode::Left) {}
};

struct Block : StandardMeter<BlockProperty, int> {
    using StandardMeter::StandardMeter;
    void LayOutChannel(const Channel&, int&) override {}
    void DrawChannel(const Channel&, int&, const TLevels&) override {}
    void AddMenuItems(Menu& menu) override {
        // The action holds no reference to the meter and leaves its trace in the registry, so a
        // test can tell whether it ran even when the meter is gone.
        menu.Add(L"&Mark", [] { SettingsKey().WriteInteger(L"Marked", 1); });
    }
    // A press starts a drag.
    Handling HandleMessage(WindowMessage& message) override {
        const Handling handling = StandardMeter::HandleMessage(message);
        // Capture is taken only after the base class has accepted the press, so a press it passes
        // on starts no drag.
        if (handling == Handling::Taken && message.id == WM_LBUTTONDOWN) SetMouseCapture();
        return handling;
    }
};

// The factory gets both settings and meters through these functions. The tests call the same
// AcquireProperty to reach the settings of a meter that is on display.
constexpr MeterKind kBlock[] = {{
    1,
    L"Block",
    CaptionText::Shape,
    L"",
    {KindFlag::WidthResizable, KindFlag::HeightResizable},
    [](const std::wstring& id) -> std::shared_ptr<TMeterProperty> { return AcquireProperty<BlockProperty>(id); },
    [](MeterSetup setup) -> std::unique_ptr<TCustomMeter> { return std::make_unique<Block>(std::move(setup)); },
}};

using Values = std::initializer_list<std::pair<const wchar_t*, int>>;
using Rects = std::vector<Rect>;

void Store(TRegistryEx key, Values values) {
    for (const auto& [name, value] : values) key.WriteInteger(name, value);
}

class Presets : public testing::Test {
protected:
    // Both presets are already constructed when this body runs. They need the kinds only once Show
    // activates them.
    Presets() { TMeterFactory::SetKinds(kBlock); }

    // Activates the preset anew, so that it reads what has been stored.
    void Show(TCustomPreset& preset, Size view) {
        preset.SetActive(false);
        preset.SetActive(true);
        // The preset learns the size of the view from Render, so Layout gives current rectangles
        // only after a Draw.
        screen.SetSize(view);
        Draw(preset);
    }

    void Draw(TCustomPreset& preset) { preset.Render({screen, screen.Bounds(), sound.NextFrame()}); }

    // Gives one rectangle per position, not per meter, so a meter with two channels adds two in a
    // row.
    static Rects Layout(const TCustomPreset& preset) {
        Rects rects;
        for (const auto& meter : preset.GetMeters()) {
            for (int i = 0; i < meter->GetPositionCount(); ++i)
                rects.push_back(meter->GetDisplayPosition(i).GetBoundsRect());
        }
        return rects;
    }

    static void Design(const wchar_t* meters, Values more = {}) {
        // Entries are separated by commas and read set@kind@left:top:width:height. Further values
        // are written last and can replace the design size of 400 by 300. Nothing is deleted, so
        // values from an earlier call within a test stay in the key.
        PresetKey(L"user1").WriteString(L"Meters", meters);
        Store(PresetKey(L"user1"), {{L"PlayViewSizeAtDesign Horz", 400}, {L"PlayViewSizeAtDesign Vert", 300}});
        Store(PresetKey(L"user1"), more);
    }

    Sound sound;
    Bitmap screen;
    TFixedPreset fixed{kBlock[0]};
    TUserPreset user{1};
};

TEST_F(Presets, FixedPresetCentresARowOrAColumn) {
    Store(MeterKey(L"Block"),
          {{L"Channel", 7}, {L"MinWidth", 100}, {L"MaxWidth", 100}, {L"MinHeight", 50}, {L"MaxHeight", 50}});
    // Two blocks of 100 by 50 leave 200 of 400 free; automatic spacing, -1, makes three gaps of
    // 66, hence 66 and 232. With a spacing of 10 the row is 210 wide and starts at 95. When
    // nothing fits, the row is centred without gaps and hangs over: (150 - 200) / 2 = -25.
    const struct {
        Size view;
        int alignment, spacing;
        Point first, second;
    } cases[] = {
        {{400, 300}, 0, -1, {66, 125}, {232, 125}}, {{400, 300}, 1, 10, {95, 125}, {205, 125}},
        {{400, 300}, 2, 10, {150, 95}, {150, 155}}, {{150, 300}, 0, -1, {25, 66}, {25, 182}},  // only a column fits
        {{150, 60}, 0, -1, {-25, 5}, {75, 5}},                                                 // nothing fits
    };
    for (const auto& [view, alignment, spacing, first, second] : cases) {
        Store(PresetKey(L"Block"), {{L"Alignment", alignment}, {L"Spacing Horz", spacing}, {L"Spacing Vert", spacing}});
        Show(fixed, view);
        EXPECT_EQ(Layout(fixed), (Rects{Rect::At(first, {100, 50}), Rect::At(second, {100, 50})}));
    }
}

TEST_F(Presets, FixedPresetMenuChoosesTheSetAndThePlacement) {
    MeterKey(L"Block", L"x").WriteString(L"Name", L"R&B");
    Store(MeterKey(L"Block", L"x"), {{L"Channel", 7}});
    Show(fixed, {400, 300});
    // The ampersand is doubled in the menu, where a single one would mark the access key. The menu
    // is built again for every click, so each choice starts from the state the last one left.
    Click(fixed.BuildPresetMenu(), {NameText::Settings, L"R&&B"});
    Click(fixed.BuildPresetMenu(), {NameText::MeterPlacement, ValueText::PlacementVertical});
    Click(fixed.BuildPresetMenu(), {NameText::DrawProcessingMode, ValueText::HighFunction});
    Click(fixed.BuildPresetMenu(), {NameText::ChannelDisplay});
    Draw(fixed);
    // The vertical placement stacks the two channels, each with half of the 300 rows.
    EXPECT_EQ(Layout(fixed), (Rects{{0, 0, 400, 150}, {0, 150, 400, 300}}));
    EXPECT_EQ(PresetKey(L"Block").ReadString(L"Meters"), L"x@Block");
    EXPECT_EQ(PresetKey(L"Block").ReadInteger(L"DrawProcessingMode"), 1);
    EXPECT_NE(ColorAt(screen, {200, 75}), kBlack) << "the channel icon";
}

TEST_F(Presets, FreeLayoutFollowsTheViewByItsRearrangementType) {
    Store(MeterKey(L"Block"), {{L"Color Background", kRed}});
    // The view is twice the design size. In order of type, the meter keeps its place; moves with
    // the centred design by 200 and 150; keeps its size while its centre goes from (150, 125) to
    // (300, 250); is doubled in place and size; or is drawn at design size and stretched as a
    // picture.
    const Rect shown[] = {
        {100, 100, 200, 150}, {300, 250, 400, 300}, {250, 225, 350, 275}, {200, 200, 400, 300}, {200, 200, 400, 300}};
    for (int type = 0; type < 5; ++type) {
        Design(L"0@Block@100:100:100:50", {{L"MeterRearrangementType", type}});
        Show(user, {800, 600});
        // Stretching blurs the edge.
        const int blur = type == 4 ? 2 : 0;
        const Rect red = BoundsOf(screen, kRed);
        // The red area must lie within the expected rectangle grown by the blur and cover the one
        // shrunk by it. With a blur of 0 the two checks together demand an exact match.
        EXPECT_EQ(red.Intersection(shown[type].Inset(-blur)), red) << type;
        EXPECT_EQ(red.Intersection(shown[type].Inset(blur)), shown[type].Inset(blur)) << type;
    }
    EXPECT_EQ(Layout(user), Rects{shown[0]}) << "a stretched preset is drawn at its design size";
}

TEST_F(Presets, MetersWithoutARectangleAreCascaded) {
    // Three numbers make no rectangle, so the second entry is cascaded like the first, 20 further
    // on. An entry without a kind and one of an unknown kind give no meter.
    Design(L"0@Block,1@Block@1:2:3,lonely,0@Unknown");
    Show(user, {400, 300});
    EXPECT_EQ(Layout(user), (Rects{{0, 0, 200, 150}, {20, 20, 220, 170}}));
}

TEST_F(Presets, AutomaticLayoutSharesTheHeight) {
    Store(MeterKey(L"Block", L"1"), {{L"MaxHeight", 40}});
    Store(MeterKey(L"Block", L"2"), {{L"Channel", 7}});
    Design(L"1@Block,1@Block,1@Block", {{L"Alignment", 1}});
    Show(user, {100, 200});
    // Three meters of 40 leave 80 of 200 free, which makes four gaps of 20.
    EXPECT_EQ(Layout(user), (Rects{{0, 20, 100, 60}, {0, 80, 100, 120}, {0, 140, 100, 180}}));

    Design(L"1@Block,2@Block", {{L"Alignment", 3}, {L"Spacing Vert", 10}});
    Show(user, {100, 200});
    // The first meter stops at its maximum of 40. After the gap of 10 the second gets the other
    // 150, and its two channels share them without a gap.
    EXPECT_EQ(Layout(user), (Rects{{0, 0, 100, 40}, {0, 50, 100, 125}, {0, 125, 100, 200}}));

    Design(L"1@Block,2@Block", {{L"Alignment", 2}});
    Show(user, {100, 200});
    // The spacing of 10 is still in the key from the design above, so the second meter starts at
    // 50 again. Its channels now stand side by side.
    EXPECT_EQ(Layout(user), (Rects{{0, 0, 100, 40}, {0, 50, 50, 200}, {50, 50, 100, 200}}));
}

TEST_F(Presets, AResizedMeterIsStoredOverItsOwnEntryOnly) {
    Design(L"0@Unknown@1:1:1:1,2@block@10:10:100:50", {{L"FrameWidth", 3}});
    Show(user, {400, 300});
    const TCustomMeter* meter = user.GetMeters()[0].get();
    // The settings are changed on the live object and only drawn, not shown anew, since a new
    // activation would build new meters.
    AcquireProperty<BlockProperty>(L"2")->SetMaxSize({60, 500});
    Draw(user);
    // The first entry has no meter, so the first meter belongs to the second entry. Only that one
    // may be rewritten, with its width cut from 100 to 60 and the kind spelled as registered.
    EXPECT_EQ(PresetKey(L"user1").ReadString(L"Meters"), L"0@Unknown@1:1:1:1,2@Block@10:10:60:50");
    EXPECT_FALSE(user.GetProperty().PollExternalChange());
    TMediaInformation::SetMediaInfo(2, 44100, L"", L"", L"");
    EXPECT_EQ(user.GetMeters()[0].get(), meter) << "its own change rebuilds nothing";
}

TEST_F(Presets, TranslucentMetersBlendWithAFreshBackgroundInHighFunctionModeOnly) {
    Store(MeterKey(L"Block"), {{L"Color Background", kRed}, {L"Transparency", 1}, {L"ConstantAlpha", 51}});
    for (const auto& [mode, color] : {std::pair{0, kRed}, {1, Color{0x000033}}}) {
        Design(L"0@Block@0:0:50:50", {{L"DrawProcessingMode", mode}});
        Show(user, {400, 300});
        // A fifth of red over black is 51, or 0x33. Drawing three more times would brighten it if
        // each frame were blended with the last one instead of a fresh background.
        for (int i = 0; i < 3; ++i) Draw(user);
        EXPECT_EQ(ColorAt(screen, {10, 10}), color);
    }
}

TEST_F(Presets, RightClickOpensTheTopMetersMenuWhichOutlivesItsMeter) {
    Design(L"1@Block@0:0:50:50,2@Block@20:20:50:50");
    Show(user, {400, 300});
    // The point (30, 30) lies in both meters; the one listed later is on top.
    WindowMessage click{WM_RBUTTONUP, 0, MAKELPARAM(30, 30)};
    const auto chooseMark = [&](std::function<void()> meanwhile) {
        // The answer must be prepared before the click, because HandleMessage opens the menu
        // itself and the test gets no turn until it has closed.
        AnswerNextMenu({VK_DOWN, VK_DOWN, VK_RETURN}, std::move(meanwhile));
        EXPECT_EQ(user.HandleMessage(click), Handling::Taken);
        return SettingsKey().ValueExists(L"Marked");
    };
    // This case has to come first: once the mark is written it stays, and a later check for its
    // absence could not succeed. Here the meters are rebuilt while the menu is open, so the choice
    // must have no effect.
    EXPECT_FALSE(chooseMark([&] { Show(user, {400, 300}); }));
    EXPECT_TRUE(chooseMark([&] { Draw(user); }));
    // The screen still holds the frame drawn while the menu was open, with red spanning the
    // clicked meter. The next frame must be free of it.
    EXPECT_EQ(BoundsOf(screen, kRed), (Rect{20, 20, 70, 70}));
    Draw(user);
    EXPECT_EQ(CountPixels(screen, kRed), 0);
}

TEST_F(Presets, AMeterThatGoesDuringADragLetsGoOfTheMouse) {
    Design(L"1@Block@0:0:50:50");
    Show(user, {400, 300});
    TSorvexInformation::SetPlayViewRect({0, 0, 400, 300});
    WindowMessage press{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)};
    user.HandleMessage(press);
    // Asserted, because without a capture the rest would prove nothing.
    ASSERT_EQ(TCustomMeter::GetCaptureMeter(), user.GetMeters()[0].get());

    Show(user, {400, 300});
    EXPECT_EQ(TCustomMeter::GetCaptureMeter(), nullptr);
    // The point lies outside the meter, so only a capture that was still held could claim the
    // move.
    WindowMessage move{WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 200)};
    EXPECT_EQ(user.HandleMessage(move), Handling::PassedOn);
}

TEST_F(Presets, SettingsOfTheTwoKindsKeepTheirOwnRules) {
    auto& row = static_cast<TFixedPresetProperty&>(fixed.GetProperty());
    auto& page = static_cast<TUserPresetProperty&>(user.GetProperty());
    row.SetMetersCommaText(L"3@Block,3@Block");
    row.SetFrameWidth(2);
    row.SetSpacingHorz(5);
    row.SetForceResizing(true);
    // Meters and frame width are taken over, while a user preset returns to automatic spacing and
    // does not adopt forced resizing.
    page.Assign(row);
    EXPECT_EQ(page.GetMetersCommaText(), L"3@Block,3@Block");
    EXPECT_EQ(page.GetFrameWidth(), 2);
    EXPECT_EQ(page.GetSpacingHorz(), kAutomaticSpacing);
    EXPECT_FALSE(page.GetForceResizing());

    // A fixed preset is never left without a meter here: removing both entries of set 3 brings
    // back set 0 of its own kind.
    EXPECT_EQ(row.RemoveMeter(L"3", L"Block"), 0);
    EXPECT_EQ(row.GetMetersCommaText(), L"0@Block");

    page.SetPlayViewSizeAtDesign({400, 300});
    // The changed frame width is held back by this call and reaches the key only with the full
    // save below, which also drops the design size now that the meters are gone.
    page.SaveMetersOnly();
    EXPECT_EQ(PresetKey(L"user1").ValueNames(),
              (Strings{L"Meters", L"PlayViewSizeAtDesign Horz", L"PlayViewSizeAtDesign Vert"}));
    page.RemoveMeter(L"3", L"Block");
    page.SaveChanges();
    EXPECT_EQ(PresetKey(L"user1").ValueNames(), (Strings{L"FrameWidth", L"Meters"}));
}

}  // namespace
}  // namespace sorvex::test
