// What must hold for every kind in the catalogue.

#include <limits>

#include "foundation/SorvexInformation.h"
#include "meters/Catalogue.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

std::vector<const MeterKind*> AllKinds() {
    std::vector<const MeterKind*> kinds;
    for (const MeterKind& kind : GetMeterKinds()) kinds.push_back(&kind);
    return kinds;
}

class EveryKind : public testing::TestWithParam<const MeterKind*> {
protected:
    EveryKind() { SetFrameTheme({{24, 186, 160}, 6, FrameStyle::Square, GradientDirection::Vertical}); }

    const std::wstring typeName = GetParam()->typeName;
};

TEST_P(EveryKind, DrawsAtEverySizeAndSettlesWithoutMakingGdiObjects) {
    EXPECT_EQ(Bitmap::FromResource(GetParam()->iconResName).Extent(), (Size{38, 18}));
    MeterRig rig(typeName, {});
    rig.sound.SetTone(440, 0.5, 0.25);
    if (auto* limits = dynamic_cast<IPropMinMax*>(&rig.Meter().GetProperty())) limits->SetMinSize({0, 0});
    for (const bool frame : {false, true}) {
        rig.Settings<THasBoolValueMeterProperty>().SetBoolValue(Option::ShowFrame, frame);
        for (const int width : {0, 1, 2, 14, 15, 16, 30, 380}) {
            for (const int height : {0, 1, 2, 14, 15, 16, 30, 212}) {
                rig.Resize({width, height});
                rig.Draw(2);
            }
        }
    }
    rig.Draw(30);
    const int objects = CountGdiObjects();
    rig.Draw(30);
    EXPECT_EQ(CountGdiObjects(), objects);
}

// The checked build traps on an overflow, a division by zero or a bad index.
TEST_P(EveryKind, SurvivesAnyStoredNumber) {
    MeterRig rig(typeName, {200, 120});
    rig.sound.SetTone(440, 0.5, 0.25);
    TMeterProperty& settings = rig.Meter().GetProperty();
    TRegistryEx key = MeterKey(typeName);
    const auto reloadAndDraw = [&] {
        settings.Reload();
        rig.Meter().RebuildMeter();
        rig.Draw(2);
        rig.Meter().BuildContextMenu();
    };
    for (const StoredValue* value : settings.StoredValues()) {
        for (const int number : {0, 9, 128, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            key.WriteInteger(value->Name(), number);
            reloadAndDraw();
        }
        for (const double number :
             {0.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
            key.WriteFloat(value->Name(), number);
            reloadAndDraw();
        }
        key.DeleteValue(value->Name());
    }
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"err"), L"");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryKind, testing::ValuesIn(AllKinds()),
                         [](const auto& test) { return ToCodePage(test.param->typeName); });

}  // namespace
}  // namespace sorvex::test
