// What must hold for every kind in the catalogue.

#include <random>

#include "foundation/SorvexInformation.h"
#include "meters/Catalogue.h"
#include "support/HostileValues.h"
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

// The checked build traps on an overflow, a division by zero or a bad index. Each value is drawn at one of the
// small and odd sizes, with or without a frame, and what was stored stays as it was.
TEST_P(EveryKind, SurvivesAnyStoredValueAtAnySize) {
    MeterRig rig(typeName, {200, 120});
    rig.sound.SetTone(440, 0.5, 0.25);
    TMeterProperty& settings = rig.Meter().GetProperty();
    TRegistryEx key = MeterKey(typeName);
    const Size sizes[] = {{0, 0}, {1, 1}, {2, 2}, {15, 15}, {7, 33}, {33, 7}, {200, 120}};
    std::minstd_rand random(static_cast<unsigned>(typeName.size()));
    for (const StoredValue* value : settings.StoredValues()) {
        const std::wstring& name = value->Name();
        for (const auto& [label, raw] : HostileValues()) {
            SCOPED_TRACE(ToCodePage(name) + " = " + label);
            for (const wchar_t* extent : {L"MinWidth", L"MinHeight"}) {
                if (name != extent) key.WriteInteger(extent, 0);
            }
            if (name != L"ShowFrame") key.WriteInteger(L"ShowFrame", random() % 2);
            WriteRaw(key, name, raw);
            const RegistryTree before = ReadTree(kSettingsKey);

            settings.Reload();
            rig.Meter().RebuildMeter();
            rig.Resize(sizes[random() % std::size(sizes)]);
            rig.Draw(2);
            rig.Meter().BuildContextMenu();

            const RawValue now = ReadRaw(key, name);
            EXPECT_TRUE(LeftAsStored(*value, raw, now));
            if (now == raw) {
                EXPECT_TRUE(ReadTree(kSettingsKey) == before);
            }
        }
        key.DeleteValue(name);
    }
    // A class id that is no GUID is reported there, as a hosted effect's failure is.
    if (typeName != L"OtherEffect") {
        EXPECT_EQ(TSorvexInformation::GetSharedValue(L"err"), L"");
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryKind, testing::ValuesIn(AllKinds()),
                         [](const auto& test) { return ToCodePage(test.param->typeName); });

}  // namespace
}  // namespace sorvex::test
