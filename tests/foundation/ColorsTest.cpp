/*
 * Checks colour conversion, ramps and text parsing against fixed results. Colours hold red in the
 * low byte, so 0x0000FF is red, while hue, luminance and saturation run from 0 to 240. The first
 * test pins the conversion in both directions, and later ones use HLSToRGB to build their expected
 * colours.
 */
#include "foundation/Colors.h"

#include "foundation/StyleText.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

TEST(Colors, ConvertsBetweenRgbAndHls) {
    const std::pair<Hls, Color> cases[] = {
        {{0, 120, 240}, 0x0000FF},   {{80, 120, 240}, 0x00FF00},  {{160, 120, 240}, 0xFF0000},
        {{190, 120, 240}, 0xFF00BF}, {{220, 120, 240}, 0x8000FF}, {{0, 240, 0}, 0xFFFFFF},
        {{40, 180, 240}, 0x80FFFF},
    };
    for (const auto& [hls, color] : cases) {
        EXPECT_EQ(HLSToRGB(hls), color) << hls.hue;
        EXPECT_EQ(RGBToHLS(color), hls) << hls.hue;
    }
    // Grey has no hue of its own, so the second argument comes back as the hue.
    EXPECT_EQ(RGBToHLS(0x808080, 77).hue, 77);
}

TEST(Colors, HuesGoRoundAndComponentsSaturate) {
    // -400 wraps by steps of 240 to 80, which is green.
    EXPECT_EQ(HLSToRGB({-400, 120, 240}), 0x00FF00u);
    EXPECT_EQ(HLSToRGB({0, 255, 0}), kWhite);
    EXPECT_EQ(ShiftColorHLS(kRed, -200, 0, 0), kYellow);
    // The shift is a percentage, not HLS units: half of luminance 120 is 60, which gives 0x80.
    EXPECT_EQ(ShiftColorHLS(kRed, 0, -50, 0), 0x000080u);
    EXPECT_EQ(ShiftColorHLS(0x808080, 0, 0, 100), kRed);
}

TEST(Colors, RampsRunFromEndToEnd) {
    EXPECT_EQ(GetGradientColor(kBlack, kWhite, 21, 20), kWhite);
    // 255 * 10 / 20 is 127.5, cut to 0x7F.
    EXPECT_EQ(GetGradientColor(kBlack, kWhite, 21, 10), 0x7F7F7Fu);
    EXPECT_EQ(GetGradientColor(kRed, kWhite, 1, 0), kRed);
    EXPECT_EQ(GetGradientColor3(kBlack, kRed, kWhite, 5, 2), kRed);
    // One third of the way from red to white: 255 / 3 = 0x55.
    EXPECT_EQ(GetGradientColor3(kBlack, kRed, kWhite, 5, 3), 0x5555FFu);
    EXPECT_EQ(GetRainbowColor(1, 0), kRed);
    EXPECT_EQ(GetRainbowColorFromBlack(256, 0), kBlack);
    EXPECT_EQ(GetRainbowColorFromDark(256, 0), HLSToRGB({170, 40, 120}));
    EXPECT_EQ(GetHueRampColor(100, 100), HLSToRGB({140, 60, 240}));
    EXPECT_EQ(MakeLightsOutColor(kRed, 0x123456, 0), 0x123456u);
    EXPECT_EQ(MakeLightsOutColor(kRed, 0x123456, 20), 0x393971u);  // hue 0, luminance and saturation 80
}

TEST(Colors, AreReadFromText) {
    // "#" reads red first and is swapped into storage order, while "$" is taken as stored. The
    // fallback 1 marks unreadable text.
    const std::pair<const wchar_t*, Color> cases[] = {
        {L"#FF8000", 0x0080FF},   {L"$123456", 0x123456},     {L"$1FFFFFFF", 0xFFFFFF}, {L"Red", 0x0000FF},
        {L"aliceblue", 0xFFF8F0}, {L"yellowgreen", 0x32CD9A}, {L"#GG0000", 1},          {L"", 1},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ColorFromStringDef(text, 1), color) << text;

    const auto failureOf = [](const wchar_t* text) {
        std::wstring failure;
        Attempt([text] { ColorFromString(text); }, [&](const std::wstring& message) { failure = message; });
        return failure;
    };
    EXPECT_EQ(failureOf(L"#F80"), L"#16進表記で桁数が正しくありません");
    EXPECT_EQ(failureOf(L"Rouge"), L"[rouge]は無効な文字列です");
    // Bold is bit 0 and strikeout bit 3; the unknown word is passed over.
    EXPECT_EQ(FontStylesFromString(L"Bold, odd strikeout").Mask(), 0b1001);
}

}  // namespace
}  // namespace sorvex::test
