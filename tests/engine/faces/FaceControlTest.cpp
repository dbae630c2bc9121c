/*
 * Feeds hand-built bitmap files to the face loader and checks what is refused, how pixels come
 * out, and which names are listed and shared. TestFace supplies the bytes and FaceFolder puts them
 * where TFaceControl looks, so a file must be written before a list or a face is asked for.
 * Refusals come back as message texts through ErrorOf, while row order and run lengths are checked
 * on DecodeFaceFile without the disk.
 */
#include "engine/faces/FaceControl.h"

#include <algorithm>
#include <limits>

#include "platform/Files.h"
#include "support/TestFace.h"

namespace sorvex::test {
namespace {

using namespace std::string_view_literals;

// An empty result means that Attempt passed no error to the callback.
std::wstring ErrorOf(auto work) {
    std::wstring message;
    Attempt(work, [&](const std::wstring& error) { message = error; });
    return message;
}

TEST(FaceFile, RefusesWhatIsCutOffOrCrafted) {
    const TestFace face{.size = {12, 10}};
    const auto with = [&](auto change) {
        BITMAPINFOHEADER header = face.Header();
        change(header);
        return face.Bytes(header, std::string(120, '\0'));
    };
    const std::string whole = face.Bytes();
    // A 12 x 10 picture at 8 bits needs no row padding, so 120 bytes are exactly enough. 53 bytes
    // are one short of the two headers, 14 + 40. 0x10000 x 0x10000 is 2^32 pixels, which wraps to
    // 0 in 32 bits; the lowest LONG has no positive counterpart; an RLE size of 121 claims one
    // byte more than there is.
    const std::string cases[] = {
        "",
        "BA" + whole.substr(2),
        whole.substr(0, 53),
        whole.substr(0, 600),
        whole.substr(0, whole.size() - 1),
        with([](auto& h) { h.biSize = 12; }),
        with([](auto& h) { h.biSize = 0xFFFFFFF0; }),
        with([](auto& h) { h.biWidth = 0; }),
        with([](auto& h) { h.biWidth = -12; }),
        with([](auto& h) { h.biHeight = 0; }),
        with([](auto& h) { h.biHeight = std::numeric_limits<LONG>::min(); }),
        with([](auto& h) { h.biWidth = h.biHeight = 0x10000; }),
        with([](auto& h) { h.biCompression = BI_BITFIELDS; }),
        with([](auto& h) { h.biClrUsed = 257; }),
        with([](auto& h) { h.biCompression = BI_RLE8, h.biSizeImage = 121; }),
    };
    const FaceFolder folder;
    for (const std::string& bytes : cases) {
        const std::wstring path = folder.Write(Format(L"{}.APF", &bytes - cases), bytes);
        EXPECT_EQ(ErrorOf([&] { TFaceControl::AcquireFace(path); }), L"File that cannot be handled.") << &bytes - cases;
    }
    const std::wstring deep = folder.Write(L"deep.APF", with([](auto& h) { h.biBitCount = 24; }));
    EXPECT_EQ(ErrorOf([&] { TFaceControl::AcquireFace(deep); }), L"Bitmap type that cannot be handled.");
    EXPECT_EQ(ErrorOf([&] { TFaceControl::AcquireFace(folder.Path() + L"none.APF"); }), L"File not found.");
    EXPECT_EQ(TFaceControl::GetFaceList(FaceKind::AnalogPeak).size(), 2U);

    // Run-length data need not grow with the picture, so too few bytes are no reason to refuse
    // this header. The roughly 4.6 x 10^18 pixels then fail for want of memory, with a message of
    // their own.
    const std::string vast = with([](auto& h) { h.biCompression = BI_RLE8, h.biWidth = h.biHeight = 0x7FFFFFFF; });
    EXPECT_EQ(ErrorOf([&] { DecodeFaceFile(AsBytes(vast)); }), L"Out of Memory, FaceFile cannot loaded.");
}

TEST(FaceFile, ReadsEitherRowOrderLongerHeadersAndRunLengths) {
    TestFace face{.size = {3, 2}};
    face.palette[0] = 0x123456;
    const auto decode = [&](DWORD headerSize, LONG height, DWORD compression, std::string_view bits) {
        const BITMAPINFOHEADER header{headerSize, 3, height, 1, 8, compression, static_cast<DWORD>(bits.size())};
        const IndexedImage image = DecodeFaceFile(AsBytes(face.Bytes(header, bits)));
        EXPECT_EQ(image.palette, face.palette);
        return std::string(image.indices.begin(), image.indices.end());
    };
    // A positive height stores the bottom row first, so "abc" comes out last. The dots pad rows of
    // 3 bytes to 4 and must not reach the indices.
    EXPECT_EQ(decode(40, 2, BI_RGB, "abc.def."), "defabc");
    EXPECT_EQ(decode(124, -2, BI_RGB, "abc.def."), "abcdef");
    // A run past the edge, the end of the row, and three bytes as they stand.
    EXPECT_EQ(decode(40, 2, BI_RLE8, "\11x\0\0\0\3abc.\0\1"sv), "abcxxx");
    // A jump, a run, and then a row that the picture does not have.
    EXPECT_EQ(decode(40, 2, BI_RLE8, "\0\2\1\1\1y\0\0\7z"sv), "\0y\0\0\0\0"sv);
}

TEST(FaceControl, ListsBuiltInFacesFirstAndResolvesNames) {
    const FaceFolder folder;
    const std::wstring remarked = folder.Add(L"a=b [by me].APF", {});
    const std::wstring bracketed = folder.Add(L"[c].apf", {});
    folder.Add(L"small.APF", {.size = {9, 10}});
    folder.Add(L"wide.SBF", {.size = {101, 4}});
    const std::wstring dot = folder.Add(L"dot.CTF", {.size = {1, 1}});

    CaptionedValues faces = TFaceControl::GetFaceList(FaceKind::AnalogPeak);
    ASSERT_EQ(faces.size(), 4U);
    // The order of the files is left open, so they are sorted here, but the built-in faces keep
    // their place to have their order checked.
    std::ranges::sort(faces.begin() + 2, faces.end(), {}, &CaptionedValue::caption);
    // A bracketed remark is cut from the caption and the blank before it stays, whereas a name
    // that begins with a bracket is kept whole.
    EXPECT_EQ(faces, (CaptionedValues{{L"<標準>", L"RES:APK_DEFAULT"},
                                      {L"<クラシック>", L"RES:APK_CLASSIC"},
                                      {L"[c]", bracketed},
                                      {L"a=b ", remarked}}));
    EXPECT_EQ(TFaceControl::GetFaceList(FaceKind::SpectrumBar).size(), 1U);
    EXPECT_EQ(TFaceControl::GetFaceList(FaceKind::Custom), (CaptionedValues{{L"dot", dot}}));

    EXPECT_EQ(TFaceControl::ValidateFaceName(FaceKind::AnalogPeak, L"res:apk_classic"), L"RES:APK_CLASSIC");
    EXPECT_EQ(TFaceControl::ValidateFaceName(FaceKind::AnalogPeak, ToUpper(remarked)), remarked);
    // A file of another kind falls back to the default face of the kind asked for; Custom, which
    // lists no built-in face, gives an empty name instead.
    EXPECT_EQ(TFaceControl::ValidateFaceName(FaceKind::AnalogVU, remarked), L"RES:AVU_DEFAULT");
    EXPECT_EQ(TFaceControl::ValidateFaceName(FaceKind::Custom, folder.Path() + L"gone.CTF"), L"");

    EXPECT_EQ(TFaceControl::GetFaceTextFile(dot), L"");
    folder.Write(L"dot.txt", "about");
    EXPECT_EQ(ReadFileBytes(TFaceControl::GetFaceTextFile(dot)), "about");
}

TEST(FaceControl, SharesAFaceAndGivesEachUserItsOwnColors) {
    const auto first = TFaceControl::AcquireFace(L"RES:SPB_DEFAULT");
    // 256 is one past the last palette entry and must do no harm.
    for (const int entry : {0, 255, 256}) first->SetPaletteColor(entry, kWhite);
    EXPECT_EQ(TFaceControl::AcquireFace(L"RES:SPB_DEFAULT"), first);
    EXPECT_EQ(first->GetPaletteColor(0), kRed);
    EXPECT_EQ(first->GetFaceValue(255), 3);
}

}  // namespace
}  // namespace sorvex::test
