/*
 * Builds 8-bit BMP files in memory, lists them as faces, and reads a meter's top row back as
 * marks. Add sets the folder again only after the file is written, so that the new listing can
 * find it.
 */
#include "support/TestFace.h"

#include <algorithm>

#include "platform/Files.h"

namespace sorvex::test {

std::string TestFace::Bytes() const {
    std::string bits;
    for (int y = 0; y < size.height; ++y) {
        // BMP rows fill a multiple of four bytes: a width of 10 gives 12.
        for (int x = 0; x < (size.width + 3) / 4 * 4; ++x) bits += static_cast<char>(x);
    }
    return Bytes(Header(), bits);
}

std::string TestFace::Bytes(const BITMAPINFOHEADER& header, std::string_view bits) const {
    std::string file = "BM" + std::string(12, '\0');
    file.append(reinterpret_cast<const char*>(&header), sizeof header);
    // A header that claims less than the structure still keeps its 40 bytes, and one that claims
    // more than 200 is padded no further than that.
    file.resize(14 + std::clamp<DWORD>(header.biSize, sizeof header, 200));
    for (const Color color : palette) {
        for (const int byte : {BlueOf(color), GreenOf(color), RedOf(color), 0}) file += static_cast<char>(byte);
    }
    return file.append(bits);
}

std::wstring FaceFolder::Add(const std::wstring& fileName, const TestFace& face) const {
    const std::wstring path = ExpandLongFileName(Write(fileName, face.Bytes()));
    // Forgets what has been listed.
    TFaceControl::SetFaceFolder(Path());
    return path;
}

std::string EntriesIn(Color color, const MeterRig& rig, int first, int count) {
    std::string marks;
    for (int x = first; x < first + count; ++x) marks += rig.At({x, 0}) == color ? '#' : '.';
    return marks;
}

}  // namespace sorvex::test
