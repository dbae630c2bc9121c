// The play controls and the information strip, through VizSorvex.dll.

#include "engine/information/InformationProperty.h"
#include "player/Player.h"
#include "plugin/PlayButtons.h"
#include "support/Pictures.h"

namespace sorvex::test {
namespace {

using enum PlayButton;

// Draws a blue user page of 640 by 480 with one meter from row 100, and gives the strip green
// ground and red text, so that tests can tell the parts apart by colour. Input goes in as window
// messages; results are read from the picture, the return codes or transport.
class Overlay : public testing::Test {
protected:
    Overlay() {
        PresetKey(L"user1").WriteString(L"Meters", L"0@Peak@0:100:200:30");
        PresetKey(L"user1").WriteInteger(L"Color Background", kBlue);
        SettingsKey(L"Info").WriteInteger(L"Color Background", kGreen);
        SettingsKey(L"Info").WriteInteger(L"Color Foreground", kRed);
        settings.SetUsePlayControl(true);
        settings.SaveChanges();
        player.Effect().Create(window.get());
        player.SelectPreset(player.UserPresetIndex(1));
        transport.state = PlayState::Paused;
        Frame();
    }

    static player::Track Silence(int seconds, std::wstring name = {}) {
        return {
            .name = std::move(name), .sampleRate = 100, .samples = std::vector<player::StereoSample>(seconds * 100)};
    }

    void Frame() { EXPECT_EQ(player.RenderFrame(surface), S_OK); }
    void Apply() {
        settings.SaveChanges();
        Frame();
    }
    // Puts the player at a position and draws; a result other than the one given means the frame
    // made it jump.
    double PositionAfterFrameAt(double seconds) {
        transport.position = seconds;
        Frame();
        return transport.position;
    }

    // In the centre of the whole picture.
    static Point Middle(PlayButton button) { return {171 + 33 * static_cast<int>(button), 239}; }
    HRESULT Mouse(UINT id, Point point, WPARAM keys = 0) {
        LRESULT result = 0;
        return player.Effect().OnWindowMessage(id, keys, MAKELPARAM(point.x, point.y), &result);
    }
    // The move comes first because the buttons show only while the pointer is near.
    void Press(PlayButton button, int times = 1) {
        while (times-- > 0) {
            for (const UINT id : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) Mouse(id, Middle(button));
        }
    }

    Bitmap Picture(const Rect& part = {0, 0, 640, 480}) {
        Frame();
        Bitmap picture(part.Extent());
        BitBlt(picture.Handle(), 0, 0, part.Width(), part.Height(), surface.DC(), part.left, part.top, SRCCOPY);
        return picture;
    }
    // Takes 29 by 27 pixels, 14 and 13 to each side of the middle. They are copied out, as the
    // bitmap ends with this function.
    std::vector<Pixel> Look(PlayButton button) {
        const Bitmap picture = Picture(Rect::At(Middle(button) - Point{14, 13}, {29, 27}));
        return {picture.Pixels().All().begin(), picture.Pixels().All().end()};
    }

    TSorvexInformation& settings = TSorvexInformation::Instance();
    UniqueWindow window{CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr)};
    player::Player player{Silence(200)};
    player::Transport& transport = player.GetTransport();
    player::Surface surface{640, 480};
};

TEST_F(Overlay, ShowsTheButtonsWhileThePointerIsNearTheirPosition) {
    // A row is 326 by 27. Centred, it starts at (640 - 326) / 2 = 157 and, rounded down, (480 -
    // 27) / 2 = 226. At the edges it keeps 4 pixels from the sides and 2 from top and bottom, so
    // the right-hand rows start at 640 - 326 - 4 = 310. The tenth position lies in the centre like
    // the ninth.
    const Point corners[] = {{4, 2},     {157, 2}, {310, 2},   {4, 451},   {157, 451},
                             {310, 451}, {4, 226}, {157, 226}, {310, 226}, {157, 226}};
    for (std::uint8_t position = 0; const Point corner : corners) {
        settings.SetControlIconAround(ControlPosition{position++});
        Apply();
        const Rect row = Rect::At(corner, {326, 27});
        const Rect around = row.Inset(-2);
        const int plain = around.Width() * around.Height();
        // At 8 pixels past the right edge the buttons still show and the mouse is captured; at 9
        // both end.
        EXPECT_EQ(Mouse(WM_MOUSEMOVE, {row.right + 8, row.bottom + 6}), E_FAIL);
        EXPECT_EQ(GetCapture(), window.get());
        EXPECT_LT(CountPixels(Picture(row), kBlue), 326 * 27 / 5);
        // The ring two pixels wide about the row has to stay blue: 330 * 31 - 326 * 27 = 1428
        // pixels.
        EXPECT_EQ(CountPixels(Picture(around), kBlue) - CountPixels(Picture(row), kBlue), plain - 326 * 27);
        EXPECT_EQ(Mouse(WM_MOUSEMOVE, {row.right + 9, row.top}), S_FALSE);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(CountPixels(Picture(around), kBlue), plain);
    }

    Mouse(WM_MOUSEMOVE, Middle(Speed));
    EXPECT_EQ(Mouse(WM_LBUTTONDBLCLK, Middle(Speed)), S_OK);
    settings.SetUsePlayControl(false);
    Apply();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(surface.ColorAt(Middle(Speed).x, Middle(Speed).y), kBlue);
}

TEST_F(Overlay, AButtonActsOnlyWhenReleasedWhereItWasPressed) {
    Mouse(WM_MOUSEMOVE, Middle(Repeat));
    const auto off = Look(Repeat);
    EXPECT_EQ(Mouse(WM_LBUTTONDOWN, Middle(Repeat)), E_FAIL);
    const auto on = Look(Repeat);
    EXPECT_NE(on, off);
    // Off the pressed button it looks released, and letting go over Forward sets off neither: the
    // position stays 0.
    Mouse(WM_MOUSEMOVE, Middle(Forward));
    EXPECT_EQ(Look(Repeat), off);
    Mouse(WM_LBUTTONUP, Middle(Forward));
    EXPECT_EQ(transport.position, 0);
    Press(Repeat);
    EXPECT_EQ(Look(Repeat), on);

    Press(Forward, 3);
    Press(Rewind);
    EXPECT_EQ(transport.position, 20);
    Press(Info);
    EXPECT_EQ(SettingsKey().ReadInteger(L"ShowInformation"), 1);
    EXPECT_GT(CountPixels(Picture(), kGreen), 0);
}

TEST_F(Overlay, StaysOutOfTheWayOfAMeterThatIsDragged) {
    MeterKey(L"Spectrogram").WriteInteger(L"LimitationSamplingRange", 1);
    PresetKey(L"user2").WriteString(L"Meters", L"0@Spectrogram@0:0:300:100");
    player.SelectPreset(player.UserPresetIndex(2));
    Frame();
    // The press falls on the meter, so the drag owns the moves until release and they return S_OK
    // even over the buttons. The same move afterwards returns E_FAIL, as it does when the buttons
    // show.
    EXPECT_EQ(Mouse(WM_LBUTTONDOWN, {20, 20}), S_OK);
    EXPECT_EQ(Mouse(WM_MOUSEMOVE, Middle(Speed), MK_LBUTTON), S_OK);
    EXPECT_EQ(Mouse(WM_LBUTTONUP, Middle(Speed)), S_OK);
    EXPECT_EQ(Mouse(WM_MOUSEMOVE, Middle(Speed)), E_FAIL);
}

TEST_F(Overlay, StepsAndShowsTheRate) {
    // With steps of a tenth, seven presses would reach 0.3 and thirty more 3.5; the rate stops at
    // 0.5 and 3.0 instead.
    Press(SpeedDown, 7);
    EXPECT_EQ(transport.rate, 0.5);
    Press(SpeedUp, 30);
    EXPECT_EQ(transport.rate, 3.0);
    Press(Speed);
    EXPECT_EQ(transport.rate, 1.0);

    const auto lookAt = [&](double rate) {
        transport.rate = rate;
        Mouse(WM_MOUSEMOVE, {});
        Mouse(WM_MOUSEMOVE, Middle(Speed));
        return Look(Speed);
    };
    // Rates are shown in tenths, so 0.96 looks like 1.0 and 1.25 like 1.3.
    for (const auto& [rate, shown] : {std::pair{0.96, 1.0}, {1.25, 1.3}, {4.0, 3.0}, {-2.0, 0.0}}) {
        EXPECT_EQ(lookAt(rate), lookAt(shown)) << rate;
        // A tenth more must look different, so the match above cannot come from a button without a
        // number. 3.1 differs from 4.0 as well, so the picture is not simply capped at 3.0.
        EXPECT_NE(lookAt(rate), lookAt(shown + 0.1)) << rate;
    }
}

TEST_F(Overlay, RepeatsAndPlaysIntros) {
    Press(IntroPlay);
    EXPECT_EQ(PositionAfterFrameAt(89), 89);
    // Without repeat the intro's end at 90 asks for the next track, the one request counted below.
    // With repeat on, the same position goes back to 0 and asks for none.
    PositionAfterFrameAt(90);
    Press(Repeat);
    EXPECT_EQ(PositionAfterFrameAt(90), 0);
    EXPECT_EQ(transport.nextRequests, 1);
    Press(IntroPlay);
    // The end of the 200 seconds is taken a little early: 199.5 stays and 199.6 goes back.
    EXPECT_EQ(PositionAfterFrameAt(199.5), 199.5);
    EXPECT_EQ(PositionAfterFrameAt(199.6), 0);

    // From 10 to 30, playback returns to 10. With B at 5, before A, the stretch runs from 0 to 5.
    // Only the first is ended by a third press; the second stays on for the new media below to
    // end.
    for (const auto& [a, b, start] : {std::tuple{10, 30, 10}, {10, 5, 0}}) {
        for (const int point : {a, b}) {
            transport.position = point;
            Press(PlayButton::ABRepeat);
        }
        EXPECT_EQ(PositionAfterFrameAt(b - 1), b - 1);
        EXPECT_EQ(PositionAfterFrameAt(b), start);
        if (start != 0) Press(PlayButton::ABRepeat);
    }
    // New media end A-B repeat, and a stream has no end to repeat at.
    player.Open(Silence(0));
    transport.state = PlayState::Paused;
    EXPECT_EQ(PositionAfterFrameAt(50), 50);
}

TEST_F(Overlay, TheStripTakesItsRoomFromThePlayViewAndFollowsTheMedia) {
    TInformationProperty strip;
    strip.SetFormat(L"%T");
    strip.SetBoolValue(Option::ShowFrame, false);
    strip.SaveChanges();
    settings.SetShowInformation(true);
    Apply();
    const Rect oneLine = BoundsOf(Picture(), kGreen);
    EXPECT_EQ(oneLine, (Rect{0, oneLine.top, 640, 480}));
    const int blank = CountPixels(Picture(), kGreen);
    player.Open(Silence(200, L"MMMM"));
    EXPECT_LT(CountPixels(Picture({0, 0, 100, 480}), kGreen), 100 * oneLine.Height());
    player.Open(Silence(200));
    EXPECT_EQ(CountPixels(Picture(), kGreen), blank);

    // Finds the first pixel in reading order that is not blue: index 6400 would be column 0, row
    // 90 + 10 = 100. The search starts at row 90, so a strip at the top has to end above that.
    const auto meterCorner = [&] {
        const Bitmap picture = Picture({0, 90, 640, 400});
        const auto pixels = picture.Pixels().All();
        const auto first = static_cast<int>(std::ranges::find_if(pixels, [](Pixel p) { return ToColor(p) != kBlue; }) -
                                            pixels.begin());
        return Point{first % 640, 90 + first / 640};
    };
    EXPECT_EQ(meterCorner(), (Point{0, 100}));
    strip.SetFormat(L"%T\r\n%A");
    strip.SetPlacement(StripPlacement::Top);
    strip.SetBoolValue(Option::ShowFrame, true);
    strip.SaveChanges();
    settings.SetUseMargin(true);
    settings.SetMargin(Edge::Left, 10);
    settings.SetMargin(Edge::Top, 20);
    Apply();
    // Four pixels of the one-line height are not text, and the frame adds 7 on each side. A
    // one-line strip of 20 would give 2 * 16 + 4 + 14 = 50.
    const int height = 2 * (oneLine.Height() - 4) + 4 + 14;
    EXPECT_EQ(meterCorner(), (Point{10, 120 + height}));
    EXPECT_EQ(BoundsOf(Picture(), kGreen), (Rect{0, 0, 640, height}.Inset(7)));
}

}  // namespace
}  // namespace sorvex::test
