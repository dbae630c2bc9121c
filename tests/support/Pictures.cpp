/*
 * Writes two-coloured test pictures to disk and compares colours with a tolerance. A metafile
 * records the painting itself, while the other formats paint a bitmap first and have GDI+ encode
 * its pixels.
 */
#include "support/Pictures.h"

#include <objidl.h>

#include <gdiplus.h>

#include <map>

#include "platform/Files.h"

namespace sorvex::test {
namespace {

void PaintHalves(HDC dc, Size size, Color left, Color right) {
    // The first pass fills the whole width and the second paints over the right half: at width 40,
    // columns 0 to 39 and then 20 to 39.
    for (const auto& [x, color] : {std::pair{0, left}, std::pair{size.width / 2, right}}) {
        const auto brush = OwnGdi(CreateSolidBrush(color));
        const HGDIOBJ before = SelectObject(dc, brush.get());
        PatBlt(dc, x, 0, size.width - x, size.height, PATCOPY);
        // The brush must be out of the context before its owner deletes it.
        SelectObject(dc, before);
    }
}

// GDI+'s encoders differ in the first number of their class ids.
CLSID EncoderFor(const std::wstring& extension) {
    const std::map<std::wstring, unsigned> encoders{{L".bmp", 0}, {L".jpg", 1}, {L".png", 6}};
    return {0x557CF400 + encoders.at(extension), 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

}  // namespace

std::wstring PictureFolder::WritePicture(const std::wstring& name, Color left, Color right, Size size) const {
    // Writing an empty file first creates any folders in the name and gives the full path.
    const std::wstring path = Write(name, {});
    const std::wstring extension = ToLower(ExtensionOf(name));
    if (extension == L".emf") {
        const HDC dc = CreateEnhMetaFileW(nullptr, path.c_str(), nullptr, nullptr);
        PaintHalves(dc, size, left, right);
        DeleteEnhMetaFile(CloseEnhMetaFile(dc));
        return path;
    }
    Bitmap bitmap(size);
    PaintHalves(bitmap.Handle(), size, left, right);
    // GDI+ works on the bitmap's own pixels here, so the bitmap has to outlive this object.
    Gdiplus::Bitmap picture(size.width, size.height, size.width * 4, PixelFormat32bppRGB,
                            reinterpret_cast<BYTE*>(bitmap.Pixels().All().data()));
    const CLSID encoder = EncoderFor(extension);
    EXPECT_EQ(picture.Save(path.c_str(), &encoder, nullptr), Gdiplus::Ok);
    return path;
}

testing::AssertionResult IsNear(Color actual, Color expected) {
    for (const auto part : {RedOf, GreenOf, BlueOf}) {
        // Each part is judged alone: 0xF7 passes for 0xFF, 0xF6 differs by 9 and fails.
        if (std::abs(part(actual) - part(expected)) > 8)
            return testing::AssertionFailure() << (testing::Message() << std::hex << actual << " is not " << expected);
    }
    return testing::AssertionSuccess();
}

}  // namespace sorvex::test
