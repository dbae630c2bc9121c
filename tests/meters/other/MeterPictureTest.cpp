/*
 * Draws pictures written to a folder made for the test and checks which one the meter shows, and
 * at what angle. Frame and precedence search are switched off and the picture is stretched, so the
 * middle pixel alone tells which file is on view. The media path set by Play decides the folder or
 * the cover, while the number of frames drawn moves the slide clock. For rotation, the angle is
 * measured back from the pixels instead of being read from the meter.
 */
#include "meters/other/picture/MeterPicture.h"

#include <cmath>
#include <numbers>

#include "foundation/SorvexInformation.h"
#include "support/MeterRig.h"
#include "support/Pictures.h"
#include "support/PlayingTrack.h"

namespace sorvex::test {
namespace {

class PictureMeter : public testing::Test {
protected:
    PictureMeter() {
        settings.SetBoolValue(Option::ShowFrame, false);
        settings.SetBoolValue(Option::PrecedenceShow, false);
        settings.SetPictureDrawType(PictureDrawType::Stretched);
    }

    Color Shown(int frames = 1) { return ColorAt(rig.Draw(frames), {50, 50}); }
    void Play(const std::wstring& name) const {
        TMediaInformation::SetMediaInfo(2, 44100, {}, {}, folder.Path() + name);
    }

    // Of a picture whose right half is red: where that half points now, clockwise in degrees.
    double Angle() {
        const Bitmap& picture = rig.Draw(15);
        // Adds up the vectors from the middle to each red pixel. Counting only within a circle
        // keeps the result independent of the turn. Pixel centres lie at half pixels, so 2 * x + 1
        // doubles them to whole numbers, which leaves the direction unchanged. As y grows
        // downward, atan2 yields clockwise degrees; unturned, the y parts cancel out and the angle
        // is 0.
        Point sum;
        for (int y = -30; y < 30; ++y) {
            for (int x = -30; x < 30; ++x) {
                if (std::hypot(x + 0.5, y + 0.5) < 30 && ColorAt(picture, {50 + x, 50 + y}) == kRed)
                    sum = sum + Point{2 * x + 1, 2 * y + 1};
            }
        }
        return std::atan2(sum.y, sum.x) * 180 / std::numbers::pi;
    }

    PictureFolder folder;
    MeterRig rig{L"Picture", {100, 100}};
    TPictureMeterProperty& settings = rig.Settings<TPictureMeterProperty>();
};

TEST_F(PictureMeter, ShowsAFolderSlideBySlide) {
    folder.WritePicture(L"a\\1.png", kRed);
    folder.WritePicture(L"a\\2.png", kGreen);
    folder.WritePicture(L"a\\more\\3.png", kBlue);
    folder.Write(L"empty\\song.wav", "");
    // The percent sign stands for the folder of the playing media, whose subfolders are searched
    // too.
    settings.SetPictureFile(L"%");
    settings.SetSlideInterval(1);
    Play(L"a\\song.wav");
    // A frame counts 40 ms, so one second is 25 frames: the slide changes on draws 25 and 50. The
    // resize in between neither restarts the second nor changes the slide, and a stopped player
    // holds it.
    EXPECT_EQ(Shown(24), kRed);
    EXPECT_EQ(Shown(), kGreen);
    rig.Resize({110, 110});
    EXPECT_EQ(Shown(24), kGreen);
    EXPECT_EQ(Shown(), kBlue);
    rig.sound.Block().state = PlayState::Stopped;
    EXPECT_EQ(Shown(30), kBlue);

    rig.Click({ValueText::Next});
    EXPECT_EQ(Shown(), kRed);
    // Another track from the same folder moves on by one slide instead of starting over.
    Play(L"a\\next.wav");
    EXPECT_EQ(Shown(), kGreen);
    rig.Click({ValueText::Previous});
    rig.Click({ValueText::Previous});
    EXPECT_EQ(Shown(), kBlue);
    Play(L"empty\\song.wav");
    EXPECT_EQ(Shown(), kBlack);
    EXPECT_ANY_THROW(rig.Click({ValueText::Next}));
}

TEST_F(PictureMeter, APreloadedSlideLosesWhatTheLastOverran) {
    folder.WritePicture(L"1.png", kRed);
    folder.WritePicture(L"2.png", kGreen);
    for (int i = 0; i < 30; ++i) TFrameRateInfo::CountFrame(400);
    settings.SetPictureFile(folder.Path());
    settings.SetSlideInterval(1);
    // At 400 ms a frame, the second slide appears on the third frame, at 1200 ms, which is 200 ms
    // late. Its own second is shortened by that, so the next change falls at 2000 ms, on frame
    // five. Without the carry it would wait until frame six.
    EXPECT_EQ(Shown(3), kGreen);
    EXPECT_EQ(Shown(), kGreen);
    EXPECT_EQ(Shown(), kRed);
}

TEST_F(PictureMeter, PrefersTheCoverBesideTheMedia) {
    folder.WritePicture(L"a\\Folder.png", kGreen);
    folder.WritePicture(L"a\\my 曲.png", kWhite);
    folder.WritePicture(L"b\\my 曲.png", kBlue);
    settings.SetPictureFile(folder.WritePicture(L"fallback.png", kRed));
    // Names are split at spaces and semicolons unless quoted, and the percent sign becomes the
    // media name without its extension. The first name that exists wins, so Folder.png beats the
    // white picture in folder a.
    settings.SetPrecedenceFile(L"none.png Folder.png;\"my %.png\"");
    rig.Click({NameText::PrecedenceShow});
    for (const auto& [media, color] :
         {std::pair{L"a\\曲.wav", kGreen}, {L"b\\曲.wav", kBlue}, {L"b\\other.wav", kRed}}) {
        Play(media);
        EXPECT_EQ(Shown(), color);
    }

    // A media name without a folder must not pick up the Folder.png of the current directory. The
    // test then leaves that directory, as Windows does not delete one that is in use as current.
    SetCurrentDirectoryW((folder.Path() + L"a").c_str());
    TMediaInformation::SetMediaInfo(2, 44100, {}, {}, L"@SORVEX");
    EXPECT_EQ(Shown(), kRed);
    SetCurrentDirectoryW(L"\\");
}

TEST_F(PictureMeter, TurnsByEveryQuantity) {
    using enum ResolveType;
    settings.SetPictureFile(folder.WritePicture(L"a.png", kWhite, kRed, {100, 100}));
    settings.SetBeginCorner(-40);
    settings.SetSwingCorner(160);
    settings.SetFrequency(1000);
    settings.SetInfoString(L"%![value]");
    settings.SetInfoValueRangeBegin(50);
    settings.SetInfoValueRangeEnd(100);
    const auto angleBy = [&](ResolveType type) {
        settings.SetResolveType(type);
        return Angle();
    };
    // With no track and no value to read, the picture stays upright instead of going to the begin
    // corner.
    EXPECT_NEAR(angleBy(ElapsedTime), 0, 1);
    EXPECT_NEAR(angleBy(Information), 0, 1);

    PlayingTrack playing(200);
    playing.transport.position = 20;
    // The angle is -40 plus 160 times a fraction. Peak takes the louder channel, 96 / 128 = 0.75,
    // giving 80. VU takes the mean, 54 / 72 = 0.75, also 80. Frequency averages 192 and 0 to about
    // 0.375, giving 20. Of 200, position 20 is 0.1, giving -24.
    rig.sound.SetLevels(96, 12);
    rig.sound.Block().frequency[kLeft][43] = 192;
    TSorvexInformation::SetSharedValue(L"value", L"75");
    // 4 dB above -9 dBFS is the level 72.
    for (const auto& [type, angle] : {std::pair{None, 0},
                                      {Manual, -40},
                                      {Peak, 80},
                                      {VU, 80},
                                      {Frequency, 20},
                                      {ElapsedTime, -24},
                                      {RemainingTime, 104},
                                      {Information, 40}})
        EXPECT_NEAR(angleBy(type), angle, 1) << static_cast<int>(type);

    // The left channel alone, 96, is above the full level of 72 and is held at the end of the
    // swing, 120.
    settings.SetChannel(RotationChannel::Left);
    EXPECT_NEAR(angleBy(VU), 120, 1);
    // Every left bin is full, yet the angle is the begin corner: a frequency this high reads none
    // of them.
    settings.SetFrequency(48000);
    rig.sound.Block().frequency[kLeft].fill(255);
    EXPECT_NEAR(angleBy(Frequency), -40, 1);
    playing.transport.track.samples.clear();
    EXPECT_NEAR(angleBy(RemainingTime), -40, 1);
    EXPECT_EQ(rig.At({0, 0}), kBlack);

    // Only at a fixed angle does a larger picture fill the corners.
    settings.SetPictureFile(folder.WritePicture(L"large.png", kWhite, kWhite, {200, 200}));
    settings.SetPictureDrawType(PictureDrawType::Centered);
    settings.SetResolveType(Manual);
    EXPECT_EQ(CountPixels(rig.Draw(), kWhite), 10000);
}

TEST_F(PictureMeter, FollowsATiltScaleForAsLongAsThatLives) {
    settings.SetPictureFile(folder.WritePicture(L"a.png", kWhite, kRed, {100, 100}));
    auto partner = TMeterFactory::CreateMeterByName(L"VUTiltScale", L"3");
    TSorvexInformation::SetSharedValue(L"VTS:S3", L"0.5");
    TSorvexInformation::SetSharedValue(L"VTS:C3", L"0.866");
    rig.Click({CaptionText::PictureRotation, ValueText::RotateByTilt});
    EXPECT_NEAR(Angle(), 0, 1);
    // Rotation by tilt has no effect until a partner is linked. The angle then comes from the
    // shared sine 0.5 and cosine 0.866, which make 30 degrees.
    rig.Click({NameText::VUTiltLink, L"untitled"});
    EXPECT_NEAR(Angle(), 30, 1);
    partner.reset();
    EXPECT_NEAR(Angle(), 0, 1);
}

}  // namespace
}  // namespace sorvex::test
