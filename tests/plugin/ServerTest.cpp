// VizSorvex.dll as COM and the player see it.

#include <xmmintrin.h>

#include <algorithm>

#include "meters/level/PeakMeterProperty.h"
#include "platform/Com.h"
#include "player/Player.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

using player::Player;
using player::Surface;

constexpr Color kLitGreen = 0x00FF39;
constexpr wchar_t kEffectKey[] = L"Software\\Microsoft\\MediaPlayer\\Objects\\Effects\\Sorvex\\Properties";

int Count(const Surface& surface, Color color) {
    return static_cast<int>(std::ranges::count(surface.Pixels(), color, ToColor));
}

HRESULT CallExport(const char* name) {
    const UniqueLibrary library(LoadLibraryW(player::BuiltLibrary().c_str()));
    return FindExport<HRESULT WINAPI()>(library.get(), name)();
}

TEST(Server, RegistersServesAndUnregisters) {
    ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
    EXPECT_EQ(RegistryKey::Open(HKEY_LOCAL_MACHINE, kEffectKey).ReadString(L"classid"),
              L"{EECB75BC-B604-4D06-BB56-49D7336B3276}");
    CLSID id;
    ASSERT_EQ(CLSIDFromProgID(L"SORVEXlib.VizSorvex", &id), S_OK);
    {
        ComPtr<IDispatch> dispatch;
        ComPtr<ITypeInfo> info;
        Bstr name;
        ASSERT_EQ(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &dispatch), S_OK);
        ASSERT_EQ(dispatch->GetTypeInfo(0, 0, &info), S_OK);
        info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr);
        EXPECT_EQ(name.Text(), L"IVizSorvex");
        EXPECT_EQ(CallExport("DllCanUnloadNow"), S_FALSE);
    }
    EXPECT_EQ(CallExport("DllCanUnloadNow"), S_OK);
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(GetModuleHandleW(L"VizSorvex.dll"), nullptr);

    MeterKey(L"Peak");
    ASSERT_EQ(CallExport("DllUnregisterServer"), S_OK);
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, kEffectKey));
    EXPECT_FALSE(RegistryKey::Open(HKEY_CLASSES_ROOT, L"SORVEXlib.VizSorvex"));
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, L"Software\\Velmora\\Sorvex"));
}

// The strip shows "err", so that a message stored by the command would come to light.
TEST(Server, RefusesThePropertyPageQuietlyWithoutTheEditorsLibrary) {
    const TempFolder folder;
    const std::wstring alone = folder.Path() + L"VizSorvex.dll";
    ASSERT_TRUE(CopyFileW(player::BuiltLibrary().c_str(), alone.c_str(), FALSE));
    SettingsKey().WriteInteger(L"ShowInformation", 1);
    SettingsKey(L"Info").WriteMultiSz(L"Format", L"%![err]");
    SettingsKey(L"Info").WriteInteger(L"Color Foreground", kRed);
    {
        Player player(player::MakeTone(440, 0.5, 0.5, 1), alone);
        Surface surface(320, 200);
        player.SelectPreset(0);
        EXPECT_EQ(player.Effect().DisplayPropertyPage(nullptr), E_FAIL);
        EXPECT_TRUE(player.Play(surface, 2));
        EXPECT_EQ(Count(surface, kRed), 0);
    }
    CoFreeUnusedLibrariesEx(0, 0);
}

TEST(Server, AnswersThePlayersQuestionsAndRefusesBadOnes) {
    Player player(player::MakeTone(440, 0.5, 0.5, 1));
    IWMPEffects2& effect = player.Effect();
    Surface surface(10, 10);
    Bstr title;
    LONG current = 0;
    EXPECT_EQ(effect.GetTitle(title.Put()), S_OK);
    EXPECT_EQ(title.Text(), L"SORVEX");
    EXPECT_EQ(player.PresetTitles().front(), L"ピークメーター");
    EXPECT_EQ(player.PresetTitles().back(), L"ユーザー15");

    EXPECT_EQ(effect.SetCurrentPreset(-1), E_FAIL);
    EXPECT_EQ(effect.GetPresetTitle(31, title.Put()), E_FAIL);
    EXPECT_EQ(effect.GetCurrentPreset(&current), S_OK);
    EXPECT_EQ(current, -1);
    EXPECT_EQ(player.RenderFrame(surface), E_FAIL);
    EXPECT_EQ(effect.OnWindowMessage(WM_MOUSEMOVE, 0, 0, nullptr), E_FAIL);

    player.SelectPreset(0);
    EXPECT_EQ(effect.Render(nullptr, surface.DC(), nullptr), E_FAIL);
    EXPECT_EQ(effect.OnWindowMessage(WM_MOUSEMOVE, 0, 0, nullptr), S_FALSE);
    EXPECT_EQ(effect.NotifyNewMedia(nullptr), S_FALSE);
    for (const HRESULT result :
         {effect.GetTitle(nullptr), effect.GetPresetTitle(0, nullptr), effect.GetCapabilities(nullptr),
          effect.GetPresetCount(nullptr), effect.GetCurrentPreset(nullptr)}) {
        EXPECT_EQ(result, E_POINTER);
    }
}

TEST(Server, PeakPresetFollowsTheSoundAndAnotherLibrarysSave) {
    MeterKey(L"Peak").WriteInteger(L"ColorPattern", 0);
    MeterKey(L"Peak").WriteInteger(L"PeakHoldTime", 0);
    Player player(player::MakeTone(440, 0.45, 0.15, 1));  // -6.9 dB lights 7 segments, -16.5 dB lights 4
    Surface surface(309, 100);                            // a segment is two blocks of 8 x 4
    player.SelectPreset(0);
    ASSERT_EQ(player.RenderFrame(surface), S_OK);
    EXPECT_EQ(Count(surface, kLitGreen), (7 + 4) * 64);

    TPeakMeterProperty settings;
    settings.LoadFromKey(L"0");
    settings.SetChannel(ChannelMode::Right);
    settings.SaveChanges();
    player.RenderFrame(surface);
    EXPECT_EQ(Count(surface, kLitGreen), 4 * 64);

    player.GetTransport().state = PlayState::Stopped;
    player.RenderFrame(surface);
    EXPECT_EQ(Count(surface, kLitGreen), 0);
    EXPECT_TRUE(SettingsKey().ValueExists(L"Elapsed"));
}

TEST(Server, KeepsToItsRectangleAndLeavesTheHostsStateAlone) {
    Player player(player::MakeTone(440, 0.5, 0.5, 1));
    TimedLevel block = player.GetTransport().Levels();
    for (const int preset : {0, player.UserPresetIndex(1)}) {
        Bitmap screen({500, 200});
        screen.FillRect(screen.Bounds(), 0x123456);
        RECT rect{30, 40, 480, 150};
        player.SelectPreset(preset);

        const unsigned usual = _mm_getcsr();
        const unsigned trapping = usual & ~(_MM_MASK_MASK | _MM_EXCEPT_MASK);
        _mm_setcsr(trapping);
        const HRESULT result = player.Effect().Render(&block, screen.Handle(), &rect);
        const unsigned after = _mm_getcsr();
        _mm_setcsr(usual);

        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(after, trapping);
        EXPECT_EQ(CountPixels(screen, 0x123456), 500 * 200 - 450 * 110);
        EXPECT_LT(CountPixels(screen, kBlack), 450 * 110) << "a meter or the hint";
        EXPECT_EQ(GetClipRgn(screen.Handle(), Region(Rect{}).Handle()), 0);
    }
}

}  // namespace
}  // namespace sorvex::test
