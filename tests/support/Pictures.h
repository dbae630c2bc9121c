#pragma once

#include <string>

#include "platform/GdiPlus.h"
#include "support/Support.h"

namespace sorvex::test {

inline constexpr Color kGreen = 0x00FF00;
inline constexpr Color kBlue = 0xFF0000;

// A temporary folder to put pictures in, and GDI+ to read them.
class PictureFolder : public TempFolder {
public:
    // In the format that the name's extension stands for. The picture's halves have the two colours.
    std::wstring WritePicture(const std::wstring& name, Color left, Color right, Size size = {40, 20}) const;
    std::wstring WritePicture(const std::wstring& name, Color color) const { return WritePicture(name, color, color); }

private:
    GdiPlusScope gdiPlus_;
};

// Within what lossy formats and rounding leave.
testing::AssertionResult IsNear(Color actual, Color expected);

}  // namespace sorvex::test
