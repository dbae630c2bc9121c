/*
 * Hosts a media player effect found through the registry and checks, by the colour of single
 * pixels, when it paints. The fixture registers the guest before each test and unregisters it
 * afterwards. The background is blue, so a blue pixel means that no effect has painted there.
 * Tests act through settings, menu or media text, then draw and sample. Errors arrive in the
 * shared value err, which is deleted as it is read so that it cannot count for a later check.
 */
#include "meters/other/MeterOtherEffect.h"

#include "foundation/SorvexInformation.h"
#include "platform/Module.h"
#include "support/MeterRig.h"
#include "support/Pictures.h"

namespace sorvex::test {
namespace {

constexpr wchar_t kGuestId[] = L"{5B0C7A10-3D52-4C8E-9A41-6F2E8D1B7C01}";
constexpr wchar_t kOwnId[] = L"{EECB75BC-B604-4D06-BB56-49D7336B3276}";
constexpr wchar_t kGuestKey[] = L"Software\\Microsoft\\MediaPlayer\\Objects\\Effects\\Guest";

// The guest is registered under this effect's class id too, so that hosting that would show.
class OtherEffect : public testing::Test {
protected:
    OtherEffect() {
        for (const wchar_t* id : {kGuestId, kOwnId}) {
            auto server = RegistryKey::Create(HKEY_CLASSES_ROOT, Format(L"CLSID\\{}\\InprocServer32", id));
            server.WriteString({}, ModuleFolder() + L"GuestEffect.dll");
            server.WriteString(L"ThreadingModel", L"Apartment");
        }
        RegistryKey::Create(HKEY_LOCAL_MACHINE, Format(L"{}\\Properties", kGuestKey)).WriteString(L"classid", kGuestId);
        settings.SetColor(ColorSlot::Background, kBlue);
    }
    ~OtherEffect() override {
        for (const wchar_t* id : {kGuestId, kOwnId}) RegistryKey::Delete(HKEY_CLASSES_ROOT, Format(L"CLSID\\{}", id));
        RegistryKey::Delete(HKEY_LOCAL_MACHINE, kGuestKey);
    }

    // Samples the right half, whose colour follows the preset. The left half shows the length of
    // the third media argument as a grey, so abc gives 0x030303.
    Color Shown() { return ColorAt(rig.Draw(2), {75, 25}); }
    static bool TakeError() {
        const bool failed = !TSorvexInformation::GetSharedValue(L"err").empty();
        TSorvexInformation::DeleteSharedValue(L"err");
        return failed;
    }

    MeterRig rig{L"OtherEffect", {100, 50}};
    TOtherEffectMeterProperty& settings = rig.Settings<TOtherEffectMeterProperty>();
};

TEST_F(OtherEffect, HostsTheEffectAndPresetChosenInItsMenu) {
    EXPECT_FALSE(FindItem(rig.Meter().BuildContextMenu(), {NameText::Preset}).enabled);
    TMediaInformation::SetMediaInfo(2, 44100, L"abc", {}, {});
    rig.Click({NameText::Effect, L"Guest=1"});
    EXPECT_EQ(Shown(), kRed);
    EXPECT_EQ(rig.At({25, 25}), 0x030303u);
    rig.Click({NameText::Preset, L"Green"});
    TMediaInformation::SetMediaInfo(2, 44100, L"abcde", {}, {});
    EXPECT_EQ(Shown(), kGreen);
    EXPECT_EQ(rig.At({25, 25}), 0x050505u);
    EXPECT_EQ(MeterKey(L"OtherEffect").ReadString(L"VizEffectCLSID"), kGuestId);
    EXPECT_EQ(MeterKey(L"OtherEffect").ReadInteger(L"VizEffectPreset"), 1);

    // Preset -1 leaves the background bare; choosing the effect in the menu again brings back its
    // first preset.
    settings.SetVizEffectPreset(-1);
    EXPECT_EQ(Shown(), kBlue);
    rig.Click({NameText::Effect, L"Guest=1"});
    EXPECT_EQ(Shown(), kRed);
    EXPECT_FALSE(TakeError());
}

TEST_F(OtherEffect, DropsAnEffectThatFailsAndDoesNotCreateItAgain) {
    // The text fault comes last because no round resets the media text, and it would still be set
    // in the rounds after it.
    const std::function<void()> failures[] = {
        [&] { settings.SetVizEffectPreset(2); },
        [&] { settings.SetVizEffectPreset(3); },
        [&] { settings.SetVizEffectPreset(4); },
        [] { TMediaInformation::SetMediaInfo(2, 44100, L"fault", {}, {}); },
    };
    for (const auto& fail : failures) {
        // Clearing the id first lets the same effect be created anew. Without that it would stay
        // dropped, as the menu click at the end of each round shows.
        settings.SetVizEffectCLSID({});
        settings.SetVizEffectCLSID(kGuestId);
        EXPECT_EQ(Shown(), kRed);
        fail();
        EXPECT_EQ(Shown(), kBlue);
        EXPECT_TRUE(TakeError());
        rig.Click({NameText::Effect, L"Guest=1"});
        EXPECT_EQ(Shown(), kBlue);
    }
}

TEST_F(OtherEffect, StaysEmptyForWhatItCannotHost) {
    // Only text that is no class id raises an error; the meter's own id and an unregistered one
    // are passed over silently.
    for (const auto& [classId, reported] :
         {std::pair{kOwnId, false}, {L"{00000000-1111-2222-3333-444444444444}", false}, {L"{no class id", true}}) {
        settings.SetVizEffectCLSID(classId);
        EXPECT_EQ(Shown(), kBlue);
        EXPECT_EQ(TakeError(), reported);
    }
}

}  // namespace
}  // namespace sorvex::test
