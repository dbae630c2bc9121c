/*
 * Tests pictures on their way from the folder to the finished bitmap: listing and walking folders,
 * computing where a picture lies in a view, blending it with a background colour and loading it
 * ahead on a thread. The folder tests write real files below a temporary folder and compare paths
 * relative to it. Geometry is checked on plain rectangles, blending by reading single pixels.
 */
#include "support/Pictures.h"

#include "engine/pictures/FilenameList.h"
#include "engine/pictures/LoadPictureThread.h"
#include "platform/FolderWalk.h"

namespace sorvex::test {
namespace {

using enum PictureDrawType;

Strings NamesIn(const TempFolder& folder, PictureScan scan) {
    // The list gets the folder without its closing backslash here, but with it in the test below,
    // so both spellings have to work.
    const TFilenameList list(folder.Path().substr(0, folder.Path().size() - 1), scan);
    Strings names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetFileName(i).substr(folder.Path().size()));
    EXPECT_EQ(list.GetFileName(-1) + list.GetFileName(list.GetCount()), L"");
    return names;
}

TEST(Pictures, AreListedByFolderAndName) {
    const TempFolder folder;
    EXPECT_EQ(TFilenameList(folder.Path(), {}).GetRandomFileName(), L"");
    folder.Write(L"0.png\\写真.emf", "x");
    // The sizes test what counts as small: a JPEG of 102400 bytes stays, while one of 102399 and a
    // PNG of 81919 are omitted. An EMF of a single byte stays all the same.
    folder.Write(L"b.JPG", std::string(102400, 'x'));
    folder.Write(L"A.png", std::string(81919, 'x'));
    folder.Write(L"C.jpeg", std::string(102399, 'x'));
    folder.Write(L"d.txt", "x");
    EXPECT_EQ(NamesIn(folder, {}), (Strings{L"A.png", L"b.JPG", L"C.jpeg"}));
    // A folder's own files come before those of its subfolders, although 0.png would sort ahead of
    // b.JPG by name.
    EXPECT_EQ(NamesIn(folder, {.subFolders = true, .omitSmallSize = true}), (Strings{L"b.JPG", L"0.png\\写真.emf"}));
}

TEST(Pictures, AFolderWalkCanBeStopped) {
    const TempFolder folder;
    for (const wchar_t* name : {L"a\\x\\f", L"b\\x\\f"}) folder.Write(name, "");
    int visits = 0;
    // Five folders could be visited, counting the root, so exactly three visits show that a stop
    // ends the whole walk and not just one branch.
    const auto stopAtThird = [&](const auto&, auto) { return ++visits == 3 ? Walking::Stop : Walking::Continue; };
    EXPECT_EQ(WalkFolders(folder.Path(), true, stopAtThird), Walking::Stop);
    EXPECT_EQ(visits, 3);
}

TEST(Pictures, AFolderWalkDoesNotGoRoundALinkToAParent) {
    const TempFolder folder;
    folder.Write(L"a\\b\\f", "");
    folder.Write(L"c\\f", "");
    const std::wstring up = folder.Path() + L"a\\b\\up", aside = folder.Path() + L"a\\aside";
    CreateSymbolicLinkW(up.c_str(), (folder.Path() + L"a").c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    CreateSymbolicLinkW(aside.c_str(), (folder.Path() + L"c").c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    // Wine 8 says it made them, and makes nothing.
    if (!FileExists(up + L"\\b\\f") || !FileExists(aside + L"\\f")) GTEST_SKIP() << "no links on this system";
    Strings visited;
    WalkFolders(folder.Path() + L"a", true, [&](const std::wstring& path, auto) {
        visited.push_back(path.substr(folder.Path().size()));
        // The cap turns an endless walk round the link into a wrong list, so the test fails
        // instead of hanging.
        return visited.size() < 100 ? Walking::Continue : Walking::Stop;
    });
    std::ranges::sort(visited);
    EXPECT_EQ(visited, (Strings{L"a\\", L"a\\aside\\", L"a\\b\\"}));
}

TEST(Pictures, AreFittedByTheirDrawType) {
    // A picture of 400 by 200 goes into a square of 100. Fitted scales it to 100 by 50, and
    // covering scales it to 200 by 100. With rotation fit it shrinks to 89 by 44, whose diagonal
    // of about 99 still fits the side when the picture turns.
    const struct {
        PictureDrawType type;
        bool rotationFit;
        Rect place;
    } cases[] = {
        {Centered, true, {-150, -50, 250, 150}},
        {Stretched, true, {0, 0, 100, 100}},
        {Fitted, false, {0, 25, 100, 75}},
        {Fitted, true, {5, 28, 94, 72}},
        {CoverCentered, false, {-50, 0, 150, 100}},
        {CoverLeftTop, false, {0, 0, 200, 100}},
        {CoverRightBottom, true, {-100, 0, 100, 100}},
        {PictureDrawType{6}, false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitPicture({400, 200}, {100, 100}, c.type, c.rotationFit), c.place);
        EXPECT_EQ(FitPicture({200, 400}, {100, 100}, c.type, c.rotationFit), c.place.Transposed());
    }
    // The bars are equal, so an odd pixel goes to the picture.
    EXPECT_EQ(FitPicture({300, 100}, {100, 100}, Fitted, false), (Rect{0, 33, 100, 67}));
}

TEST(Pictures, OfEveryFormatAreBlendedWithTheBackgroundAndLeaveTheirFileFree) {
    const PictureFolder folder;
    // Wine's encoder makes every GIF transparent. This one is a red pixel beside a white one.
    using namespace std::string_view_literals;
    Strings paths{
        folder.Write(L"a.gif", "GIF89a\2\0\1\0\xF0\0\0\xFF\0\0\xFF\xFF\xFF,\0\0\0\0\2\0\1\0\0\2\2\x44\x0A\0;"sv)};
    for (const wchar_t* name : {L"絵.bmp", L"a.jpg", L"a.png", L"a.emf"})
        paths.push_back(folder.WritePicture(name, kRed, kWhite, {64, 32}));
    for (const std::wstring& path : paths) {
        SCOPED_TRACE(ToCodePage(path, CP_UTF8));
        const Image image = Image::FromFile(path);
        // The image is still alive here, so deleting succeeds only if it does not keep its file
        // open.
        EXPECT_TRUE(DeleteFileW(path.c_str()));
        Bitmap bitmap;
        DrawPicture(bitmap, image, {{100, 100}, Fitted, kBlue, 128});
        EXPECT_TRUE(IsNear(ColorAt(bitmap, {1, 50}), 0x7F0080));
        EXPECT_TRUE(IsNear(ColorAt(bitmap, {90, 50}), 0xFF8080));
        EXPECT_EQ(ColorAt(bitmap, {50, 20}), kBlue);
    }
}

TEST(Pictures, ArePreloadedForOneStyleAndHandedOverOnce) {
    const PictureFolder folder;
    const PictureStyle style{{30, 30}, Stretched, kBlue};
    TLoadPictureThread thread;
    EXPECT_FALSE(thread.ExtractBitmap(style));

    thread.StartLoad(folder.WritePicture(L"first.png", kRed), style);
    thread.StartLoad(folder.WritePicture(L"second.png", kGreen), style, 7);
    // A request for another size gets nothing, but must not use up the bitmap that is waiting for
    // the right style.
    EXPECT_FALSE(thread.ExtractBitmap({{30, 31}, Stretched, kBlue}));
    EXPECT_EQ(CountPixels(thread.ExtractBitmap(style).value(), kGreen), 900);
    EXPECT_EQ(thread.GetIndex(), 7);
    EXPECT_FALSE(thread.ExtractBitmap(style));

    for (const std::wstring& path : {folder.Write(L"broken.png", "\x89PNG"), folder.Path() + L"missing.png"}) {
        thread.StartLoad(path, style);
        EXPECT_FALSE(thread.ExtractBitmap(style));
    }
}

}  // namespace
}  // namespace sorvex::test
