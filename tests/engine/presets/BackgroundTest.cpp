/*
 * Tests how a preset draws its background picture, and when it reads the file again. Settings go
 * into the registry and pictures into a temporary folder before a rig is built, because the rig
 * activates its preset with what is stored by then. After that the tests change the media, the
 * size, the files or the playing state, draw frames and read a pixel.
 */
#include "PresetRig.h"
#include "support/Pictures.h"

namespace sorvex::test {
namespace {

class Background : public testing::Test {
protected:
    Background() {
        key.WriteInteger(L"Color Background", kBlue);
        key.WriteInteger(L"PictureDrawType", 1);
    }

    void Play(const std::wstring& name) const {
        TMediaInformation::SetMediaInfo(2, 44100, {}, {}, folder.Path() + name);
    }

    PictureFolder folder;
    TRegistryEx key = PresetKey(L"user1");
};

TEST_F(Background, FollowsTheFolderOfTheMediaAndShowsTheColourWhereThereIsNoPicture) {
    folder.WritePicture(L"一\\cover.png", kRed);
    folder.WritePicture(L"two\\cover.png", kGreen);
    folder.Write(L"broken\\cover.png", "no picture");
    // The percent sign stands for the folder of the current media, so each media file below brings
    // its own cover.
    key.WriteString(L"PictureFile", L"%cover.png");
    PresetRig rig;
    EXPECT_EQ(rig.At({5, 5}), kBlue);
    for (const auto& [media, color] :
         {std::pair{L"一\\a.wav", kRed}, {L"none\\a.wav", kBlue}, {L"two\\a.wav", kGreen}, {L"broken\\a.wav", kBlue}}) {
        Play(media);
        Play(media);
        rig.Draw();
        EXPECT_EQ(rig.At({5, 5}), color);
    }

    // Not even a full repaint reads the file again.
    folder.WritePicture(L"broken\\cover.png", kRed);
    rig.preset.Render({rig.screen, Rect::At(rig.kOrigin, rig.size), rig.sound.NextFrame(), true});
    EXPECT_EQ(rig.At({5, 5}), kBlue);
    // A new size makes the stored bitmap useless, so the file is read again and its new content
    // finally shows.
    rig.size = {200, 100};
    rig.Draw();
    EXPECT_EQ(rig.At({199, 99}), kRed);
    rig.Save([](auto& settings) { settings.SetBkGndBlendAlpha(0); });
    EXPECT_EQ(rig.At({5, 5}), kBlue);
}

TEST_F(Background, OfAFolderChangesWithTheMediaOrByPlayingTime) {
    folder.WritePicture(L"a.png", kRed);
    key.WriteString(L"PictureFile", folder.Path());
    PresetRig rig;
    folder.WritePicture(L"a.png", kGreen);
    rig.Draw(50);
    EXPECT_EQ(rig.At({5, 5}), kRed);
    Play(L"next.wav");
    rig.Draw();
    EXPECT_EQ(rig.At({5, 5}), kGreen);

    // A slide stays for 25 frames, and the one that follows it was loaded when it came up.
    rig.Save([](auto& settings) { settings.SetSlideInterval(1); });
    rig.Draw(25);
    const auto framesUntil = [&rig](Color color) {
        int frames = 0;
        for (; rig.At({5, 5}) != color && frames < 100; ++frames) rig.Draw();
        return frames;
    };
    rig.size = {100, 100};
    rig.Draw();
    // The picture is completed under another name and then moved over the old one, so a loader
    // cannot meet half a file. The move is repeated until it succeeds.
    const std::wstring white = folder.WritePicture(L"white.bmp", kWhite);
    while (!MoveFileExW(white.c_str(), (folder.Path() + L"a.png").c_str(), MOVEFILE_REPLACE_EXISTING)) Sleep(1);
    rig.sound.Block().state = PlayState::Paused;
    // Reaching the cap of 100 frames means that slides do not advance while paused.
    EXPECT_EQ(framesUntil(kWhite), 100);
    rig.sound.Block().state = PlayState::Playing;
    // Which of the two the preload found depends on how soon it ran.
    const int frames = framesUntil(kWhite);
    // If the preload had already read the green picture, the first change shows green again and
    // white comes one slide later, at 50.
    EXPECT_TRUE(frames == 25 || frames == 50) << frames;
}

}  // namespace
}  // namespace sorvex::test
