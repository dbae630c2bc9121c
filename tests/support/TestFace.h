#pragma once

#include <string>

#include "engine/faces/FaceControl.h"
#include "support/MeterRig.h"

namespace sorvex::test {

// A face file in the making. Column x is painted with entry x, so a meter's picture shows its whole palette.
struct TestFace {
    Size size{kPaletteSize, 10};
    Palette palette{};

    void SetMaskBits(std::initializer_list<int> bits) {
        for (const int bit : bits) palette.back() |= 1U << bit;
    }
    BITMAPINFOHEADER Header() const { return {sizeof(BITMAPINFOHEADER), size.width, size.height, 1, 8, BI_RGB}; }

    std::string Bytes() const;
    // With that header, padded to its own size, and those bits.
    std::string Bytes(const BITMAPINFOHEADER& header, std::string_view bits) const;
};

// Takes the place of the folder of faces.
class FaceFolder : public TempFolder {
public:
    FaceFolder() { TFaceControl::SetFaceFolder(Path()); }
    ~FaceFolder() { TFaceControl::SetFaceFolder({}); }

    // Returns the face's name.
    std::wstring Add(const std::wstring& fileName, const TestFace& face) const;
};

// A "#" for each of a run of entries that the top row of a meter shows in that colour.
std::string EntriesIn(Color color, const MeterRig& rig, int first, int count);

}  // namespace sorvex::test
