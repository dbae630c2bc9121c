// How the settings of the scale, bar, shape and spectrum kinds read and write what is stored.

#include <memory>
#include <string_view>

#include "meters/level/SpectrogramMeterProperty.h"
#include "meters/other/balance/SpectrumBalanceMeterProperty.h"
#include "meters/other/bar/FlexibleBarMeterProperty.h"
#include "meters/other/scales/TimeScaleMeterProperty.h"
#include "meters/other/scales/VUBalanceMeterProperty.h"
#include "meters/other/scales/VUScaleMeterProperty.h"
#include "meters/other/scales/VUTiltScaleMeterProperty.h"
#include "meters/other/shape/ShapeMeterProperty.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

using namespace std::string_view_literals;

// Writes through the registry API itself, so that a test can store a value with a type or length
// that the typed writers would not produce.
void WriteRaw(const wchar_t* kind, const wchar_t* name, DWORD type, std::string_view bytes) {
    RegSetValueExW(MeterKey(kind).Handle(), name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                   static_cast<DWORD>(bytes.size()));
}

// The object is new on each call, so what a test reads comes from the registry and not from the
// object that saved it. Index "0" is where `MeterKey(kind)` without an index writes.
template <class Property>
std::unique_ptr<Property> Loaded() {
    auto settings = std::make_unique<Property>();
    settings->LoadFromKey(L"0");
    return settings;
}

TEST(StoredForms, ScalesHaveTheirOwnDefaultsAndAFixedMinimum) {
    // A stored minimum width must have no effect: the size expected below is still 10 by 10.
    MeterKey(L"VUScale").WriteInteger(L"MinWidth", 200);
    const auto scale = Loaded<TVUScaleMeterProperty>();
    const auto tilt = Loaded<TVUTiltScaleMeterProperty>();
    const auto time = Loaded<TTimeScaleMeterProperty>();
    const auto balance = Loaded<TVUBalanceMeterProperty>();
    EXPECT_EQ(scale->GetMinSize(), (Size{10, 10}));
    EXPECT_EQ(std::tuple(scale->GetScaleLineLength(), scale->GetScaleLineStep()), std::tuple(4, ScaleLineStep::Fifth));
    EXPECT_EQ(std::tuple(tilt->GetScaleLineLength(), tilt->GetScaleLineStep()), std::tuple(8, ScaleLineStep::Half));
    EXPECT_EQ(time->GetScaleOneSideRange(), 5);
    EXPECT_EQ(balance->GetVUSensitivity(), VUSensitivity::High);
    EXPECT_EQ(balance->GetScaleAlignmentVert(), ScaleAlignment::RightOrBottom);
    EXPECT_EQ(tilt->GetSupportedBools().Mask(), 0x12D00u);
}

TEST(StoredForms, OddlyStoredValuesGiveTheirDefaults) {
    // The `sv` suffix matters here. The literal begins with zero bytes, and a length taken from a
    // plain C string would be 0 instead of 4.
    WriteRaw(L"VUScale", L"dBFS at 0VU", REG_BINARY, "\0\0\x80\x3f"sv);
    WriteRaw(L"VUScale", L"FontStyle", REG_DWORD, "\1\0\0\0"sv);
    // The type is the same as for the shape set further down, but two bytes are not accepted for a
    // font style. The value before it fails by its type instead.
    WriteRaw(L"VUTiltScale", L"FontStyle", REG_BINARY, "\1\0"sv);
    const auto scale = Loaded<TVUScaleMeterProperty>();
    EXPECT_EQ(scale->GetDBFSAt0VU(), -9);
    EXPECT_TRUE(scale->GetFontStyle().IsEmpty());
    EXPECT_TRUE(Loaded<TVUTiltScaleMeterProperty>()->GetFontStyle().IsEmpty());
}

TEST(StoredForms, VUBalanceKeepsItsSensitivity) {
    TVUBalanceMeterProperty balance;
    balance.LoadFromKey(L"0");
    // Low differs from the default High, so the reload at the end cannot pass on a default.
    balance.SetVUSensitivity(VUSensitivity::Low);
    balance.SaveChanges();
    EXPECT_EQ(MeterKey(L"VUBalance").ReadInteger(L"VU Sensitivity"), 2);
    EXPECT_EQ(Loaded<TVUBalanceMeterProperty>()->GetVUSensitivity(), VUSensitivity::Low);
}

TEST(StoredForms, ShapesReadASetOfAtMostFourBytesAndSignedAngles) {
    // The bytes form a little-endian mask: 01 10 gives 0x1001, with the missing upper bytes as
    // zero. Five bytes are too many, and the whole set is then empty, not cut to four.
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"\x01\x10"sv, 0x1001}, {"\1\2\3\4"sv, 0x04030201}, {"\1\2\3\4\5"sv, 0}};
    for (const auto& [bytes, mask] : cases) {
        WriteRaw(L"Shape", L"ShapeTypes", REG_BINARY, bytes);
        EXPECT_EQ(Loaded<TShapeMeterProperty>()->GetShapeTypes().Mask(), mask);
    }
    MeterKey(L"Shape").WriteInteger(L"ArcAngle Begin", 0x1FFA6);  // -90 in the low 16 bits
    EXPECT_EQ(Loaded<TShapeMeterProperty>()->GetArcAngleBegin(), -90);

    // Index "1" is used because the loop above has already put ShapeTypes under "0". Saving a
    // changed line width must not write a set that nobody touched.
    TShapeMeterProperty fresh;
    fresh.LoadFromKey(L"1");
    fresh.SetLineWidth(3);
    fresh.SaveChanges();
    EXPECT_FALSE(MeterKey(L"Shape", L"1").ValueExists(L"ShapeTypes"));
}

TEST(StoredForms, TheBarReadsWideNumbersAndHasNoDecorationByDefault) {
    // Both numbers keep their low 16 bits. 300 is more than a byte holds, so a reader that kept 8
    // bits would give 44 and fail.
    MeterKey(L"FlexibleBar").WriteInteger(L"Frequency", 0x10000 + 440);
    MeterKey(L"FlexibleBar").WriteInteger(L"GradationStep", 0x30000 + 300);
    const auto bar = Loaded<TFlexibleBarMeterProperty>();
    EXPECT_EQ(bar->GetFrequency(), 440);
    EXPECT_EQ(bar->GetGradationStep(), 300);
    EXPECT_EQ(bar->GetStoredColor(ColorSlot::StringDecoration), kNoColor);
    EXPECT_EQ(bar->GetMinSize(), (Size{1, 1}));
}

TEST(StoredForms, RangeBoundsAreBroughtIntoRangeWhenRead) {
    MeterKey(L"Spectrogram").WriteInteger(L"SamplingRange Begin", 20);
    // 100000 is limited to 48000 and not cut to 16 bits, which would give 34464, a value inside
    // the range.
    MeterKey(L"Spectrogram").WriteInteger(L"SamplingRange End", 100000);
    const auto spectrogram = Loaded<TSpectrogramMeterProperty>();
    EXPECT_EQ(spectrogram->GetSamplingRange(), MakeFrequencyRange(60, 48000));
    // Saving after an unrelated change also replaces the two stored bounds with the corrected
    // ones.
    spectrogram->SetSharpness(3);
    spectrogram->SaveChanges();
    EXPECT_EQ(MeterKey(L"Spectrogram").ReadInteger(L"SamplingRange Begin"), 60);
    EXPECT_EQ(MeterKey(L"Spectrogram").ReadInteger(L"SamplingRange End"), 48000);
}

TEST(StoredForms, TheBalanceAlwaysWritesItsMeterType) {
    TSpectrumBalanceMeterProperty balance;
    // Nothing is stored or set for MeterType here, yet saving writes it, unlike the shape set
    // above.
    balance.LoadFromKey(L"1");
    balance.SetExpressionRange(50);
    balance.SaveChanges();
    EXPECT_EQ(MeterKey(L"SpectrumBalance", L"1").ReadInteger(L"MeterType"), 0);
}

}  // namespace
}  // namespace sorvex::test
