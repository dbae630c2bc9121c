// VizSorvex.dll as COM and the player see it.

#include <xmmintrin.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "meters/level/PeakMeterProperty.h"
#include "platform/Com.h"
#include "player/Player.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

using player::Player;
using player::Surface;

// Red is the low byte of a Color, so this is full green with 0x39 of red. The counts need an exact
// match, and a blended shade is not counted.
constexpr Color kLitGreen = 0x00FF39;
constexpr wchar_t kEffectKey[] = L"Software\\Microsoft\\MediaPlayer\\Objects\\Effects\\Sorvex\\Properties";

int Count(const Surface& surface, Color color) {
    return static_cast<int>(std::ranges::count(surface.Pixels(), color, ToColor));
}

// The library is loaded for this one call and let go when the function returns. If something else
// already holds it, the call reaches that same loaded instance, which is why DllCanUnloadNow can
// be asked through here about objects that live elsewhere in the test.
HRESULT CallExport(const char* name) {
    const UniqueLibrary library(LoadLibraryW(player::BuiltLibrary().c_str()));
    return FindExport<HRESULT WINAPI()>(library.get(), name)();
}

TEST(Server, RegistersServesAndUnregisters) {
    ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
    EXPECT_EQ(RegistryKey::Open(HKEY_LOCAL_MACHINE, kEffectKey).ReadString(L"classid"),
              L"{EECB75BC-B604-4D06-BB56-49D7336B3276}");
    CLSID id;
    // Going by the ProgID rather than by a known class id proves that the name was registered too.
    ASSERT_EQ(CLSIDFromProgID(L"SORVEXlib.VizSorvex", &id), S_OK);
    {
        // The scope decides the two answers of DllCanUnloadNow: S_FALSE while these pointers hold
        // objects of the library, S_OK once they have been released at the closing brace.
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
    // A delay of 0 asks COM to unload at once. With the default delay the module could still be
    // loaded when the next line looks for it.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(GetModuleHandleW(L"VizSorvex.dll"), nullptr);

    // Creates the key and closes it again, so that unregistering has settings of the user to
    // remove. Without it the last expectation could hold merely because nothing was there.
    MeterKey(L"Peak");
    ASSERT_EQ(CallExport("DllUnregisterServer"), S_OK);
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, kEffectKey));
    EXPECT_FALSE(RegistryKey::Open(HKEY_CLASSES_ROOT, L"SORVEXlib.VizSorvex"));
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, L"Software\\Velmora\\Sorvex"));
}

// Runs 2 styles by 3 patterns by 5 channel modes, 30 pairs of frames in all. Only counts of
// changed pixels are compared, so the test needs no knowledge of the colours or of where the
// segments lie.
TEST(Server, PeakPresetFollowsTheSoundInEveryStyle) {
    MeterKey(L"Peak").WriteInteger(L"PeakHoldTime", 0);
    Player player(player::MakeTone(440, 0.45, 0.15, 1));  // the left is the louder
    Surface surface(400, 400);
    // The pixels that sound lights: those that differ from a silent frame.
    const auto lit = [&] {
        // Preset 0 is left and selected again on each call, after the caller has written its
        // settings and before the frame is drawn.
        player.GetTransport().state = PlayState::Playing;
        player.SelectPreset(1);
        player.SelectPreset(0);
        player.RenderFrame(surface);
        // This has to be a copy: Pixels() is a view of the surface, and the silent frame drawn
        // next overwrites it.
        const std::vector<std::uint32_t> sounding(surface.Pixels().begin(), surface.Pixels().end());
        player.GetTransport().state = PlayState::Stopped;
        player.RenderFrame(surface);
        const auto silent = surface.Pixels();
        return std::ranges::count_if(std::views::iota(std::size_t{0}, sounding.size()),
                                     [&](std::size_t i) { return silent[i] != sounding[i]; });
    };
    for (const int appearance : {0, 1}) {
        for (const int pattern : {0, 1, 2}) {
            MeterKey(L"Peak").WriteInteger(L"Appearance", appearance);
            MeterKey(L"Peak").WriteInteger(L"ColorPattern", pattern);
            std::map<int, std::ptrdiff_t> byChannel;
            for (const int channel : {0, 1, 2, 4, 7}) {
                MeterKey(L"Peak").WriteInteger(L"Channel", channel);
                byChannel[channel] = lit();
            }
            const auto style = Format(L"style {}, pattern {}", appearance, pattern);
            // The expectations take channel 0 as the left, 1 as the right and 2 as both. The right
            // is the quieter but must still light something, or the comparisons below would prove
            // little.
            EXPECT_GT(byChannel[1], 0) << style;
            EXPECT_GT(byChannel[0], byChannel[1]) << style;
            // Both bars together light exactly what each lights alone, so neither display changes
            // the length of a bar.
            EXPECT_EQ(byChannel[2], byChannel[0] + byChannel[1]) << style;
            EXPECT_GT(byChannel[4], byChannel[1]) << style << ": the higher is the left";
            EXPECT_GT(byChannel[7], 0) << style;
            // Here modes 4 and 7 can be held to exact sums. In the other style their captions may
            // add to the difference, so above they only have to exceed a bound.
            if (appearance == 1) {
                // Standing, the captions leave the segments as they are.
                EXPECT_EQ(byChannel[4], byChannel[0]) << style;
                EXPECT_EQ(byChannel[7], byChannel[0] + byChannel[1]) << style;
            }
        }
    }
}

TEST(Server, RegistrationFailsWhenThePlayerCannotBeToldOfTheEffect) {
    // Below a volatile key only volatile keys can be made.
    HKEY volatileRoot = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Velmora\\Volatile", 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &volatileRoot, nullptr),
              ERROR_SUCCESS);
    // From here on this process, and so the library loaded into it, finds the volatile key in
    // place of HKEY_LOCAL_MACHINE. An ordinary key cannot be created under it, so the registration
    // has to fail there.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, volatileRoot);
    const HRESULT result = CallExport("DllRegisterServer");
    // The redirection holds for the whole process, so it is taken back before anything else runs
    // and before the handle it rests on is closed.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(volatileRoot);
    EXPECT_EQ(result, E_FAIL);
    // Clears away anything the failed registration wrote before it gave up. The result does not
    // matter here.
    CallExport("DllUnregisterServer");
}

// The strip shows "err", so that a message stored by the command would come to light.
TEST(Server, RefusesThePropertyPageQuietlyWithoutTheEditorsLibrary) {
    // Declared first so that it is destroyed last, after the player and the library copied into
    // it.
    const TempFolder folder;
    const std::wstring alone = folder.Path() + L"VizSorvex.dll";
    // In a folder of its own the library has no neighbour to load the editor from.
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
        // Red is the colour given to the strip's text, so a single red pixel would mean that the
        // refused command had left a message behind.
        EXPECT_EQ(Count(surface, kRed), 0);
    }
    // Has to come between the end of the player's scope and the folder's destructor, because
    // Windows does not delete a DLL that is still loaded.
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
    // The variable starts at 0, so the -1 must come from the effect: the refused call selected
    // nothing. While no preset is selected, drawing and mouse messages fail as well.
    EXPECT_EQ(effect.GetCurrentPreset(&current), S_OK);
    EXPECT_EQ(current, -1);
    EXPECT_EQ(player.RenderFrame(surface), E_FAIL);
    EXPECT_EQ(effect.OnWindowMessage(WM_MOUSEMOVE, 0, 0, nullptr), E_FAIL);

    player.SelectPreset(0);
    // A preset is selected now, so this failure is due to the missing levels and rectangle. The
    // mouse message on the next line changes from E_FAIL to S_FALSE, which says that it was
    // accepted but not used.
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
    // The left bar lights 7 segments and the right 4, so 11 segments of 64 pixels give 704.
    EXPECT_EQ(Count(surface, kLitGreen), (7 + 4) * 64);

    // This object belongs to the test program, not to the library that draws. Its save has to
    // reach the library's meter without a new SelectPreset, and the next frame then shows only the
    // right bar, 4 * 64 = 256 pixels.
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

// Both objects live in one loaded library and could disturb what it shares. The first knows of two
// channels, and the second is told of the media but never of its format.
TEST(Server, AnObjectThatWasToldNoFormatKeepsTheChannelCount) {
    MeterKey(L"Peak").WriteInteger(L"ColorPattern", 0);
    MeterKey(L"Peak").WriteInteger(L"PeakHoldTime", 0);
    Player player(player::MakeTone(440, 0.45, 0.15, 1));
    Surface surface(309, 100);
    player.SelectPreset(0);

    // A second object whose player skips MediaInfo.
    const auto getClassObject =
        FindExport<HRESULT WINAPI(REFCLSID, REFIID, void**)>(GetModuleHandleW(L"VizSorvex.dll"), "DllGetClassObject");
    // The export came from the module that the player has already loaded, so this factory makes
    // its object beside the player's own.
    ComPtr<IClassFactory> factory;
    ComPtr<IWMPEffects2> second;
    ASSERT_EQ(getClassObject(CLSID_VizSorvex, IID_IClassFactory, &factory), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IWMPEffects2, &second), S_OK);
    ComPtr<IWMPMedia> media;
    // The media comes from the same transport, so the second object hears of the very track that
    // the first is playing.
    player::MakePlayerCore(player.GetTransport())->get_currentMedia(&media);
    EXPECT_EQ(second->NotifyNewMedia(media.Get()), S_OK);

    ASSERT_EQ(player.RenderFrame(surface), S_OK);
    EXPECT_EQ(Count(surface, kLitGreen), (7 + 4) * 64) << "the right bar still shows the right channel";
}

TEST(Server, AnObjectThatGoesWhilePlayingStopsThePlayingTimeAndLetsGoOfTheCore) {
    const UniqueLibrary library(LoadLibraryW(player::BuiltLibrary().c_str()));
    player::Transport transport{player::MakeTone(440, 0.5, 0.5, 1)};
    const ComPtr<IWMPCore> core = player::MakePlayerCore(transport);
    // Release returns the count that is left, so after the AddRef it gives the number of
    // references held before the call.
    const auto references = [&] {
        core->AddRef();
        return core->Release();
    };
    // The baseline is taken before the effect exists. Equality with it at the end shows that the
    // effect gave back every reference it took.
    const ULONG ours = references();
    {
        // At the end of this scope the effect goes while the transport is still playing. The
        // library stays loaded through the variable above, so what happens is the work of the
        // object's end and not of an unload.
        ComPtr<IClassFactory> factory;
        ComPtr<IWMPEffects2> effect;
        const auto getClassObject =
            FindExport<HRESULT WINAPI(REFCLSID, REFIID, void**)>(library.get(), "DllGetClassObject");
        ASSERT_EQ(getClassObject(CLSID_VizSorvex, IID_IClassFactory, &factory), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IWMPEffects2, &effect), S_OK);
        effect->SetCore(core.Get());
        EXPECT_GT(references(), ours);
        effect->SetCurrentPreset(0);
        TimedLevel block = transport.Levels();
        Bitmap screen({100, 50});
        RECT rect{0, 0, 100, 50};
        ASSERT_EQ(effect->Render(&block, screen.Handle(), &rect), S_OK);
        // Still absent after a playing frame, so the value found after the scope was written when
        // the object went.
        EXPECT_FALSE(SettingsKey().ValueExists(L"Elapsed"));
    }
    EXPECT_TRUE(SettingsKey().ValueExists(L"Elapsed"));
    EXPECT_EQ(references(), ours) << "while the library stays loaded";
}

TEST(Server, BothContextMenusStoreTheirChoices) {
    MeterKey(L"Peak").WriteInteger(L"ColorPattern", 0);
    Player player(player::MakeTone(440, 0.5, 0.5, 1));
    IWMPEffects2& effect = player.Effect();
    Bitmap screen({400, 300});
    RECT rect{0, 0, 400, 300};
    // Draws a frame and returns the box around the lit segments. Whether that box is wider or
    // higher tells how the meter lies.
    const auto litBounds = [&] {
        TimedLevel block = player.GetTransport().Levels();
        effect.Render(&block, screen.Handle(), &rect);
        return BoundsOf(screen, kLitGreen);
    };
    player.SelectPreset(0);
    const Rect lying = litBounds();
    EXPECT_GT(lying.Width(), lying.Height());

    // The meter's own menu: the style, then vertical.
    AnswerNextMenu({VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN});
    // The keys are set up first because the menu holds this call until it closes. Three downs
    // reach the third entry, right opens its submenu on the first choice, and one down moves to
    // the second, index 1, which is the number stored.
    EXPECT_EQ(effect.OnWindowMessage(WM_RBUTTONUP, 0, MAKELPARAM(200, 150), nullptr), S_OK);
    EXPECT_EQ(MeterKey(L"Peak").ReadInteger(L"Appearance"), 1);
    const Rect standing = litBounds();
    EXPECT_GT(standing.Height(), standing.Width());

    // The preset's menu, with Ctrl: the placement, then vertical.
    AnswerNextMenu({VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN});
    // MK_CONTROL brings up the other menu. Two downs, right and two downs end on the third choice
    // of the submenu, stored as 2.
    EXPECT_EQ(effect.OnWindowMessage(WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(10, 10), nullptr), S_OK);
    EXPECT_EQ(PresetKey(L"Peak").ReadInteger(L"Alignment"), 2);
}

TEST(Server, KeepsToItsRectangleAndLeavesTheHostsStateAlone) {
    Player player(player::MakeTone(440, 0.5, 0.5, 1));
    TimedLevel block = player.GetTransport().Levels();
    for (const int preset : {0, player.UserPresetIndex(1)}) {
        Bitmap screen({500, 200});
        // A marker colour over the whole bitmap makes each pixel that the effect did not touch
        // recognisable.
        screen.FillRect(screen.Bounds(), 0x123456);
        RECT rect{30, 40, 480, 150};
        player.SelectPreset(preset);

        const unsigned usual = _mm_getcsr();
        // Clearing the mask bits makes floating-point exceptions trap, and clearing the flags
        // leaves none raised beforehand. Ordinary inexact arithmetic in the library would then
        // fault unless it sets its own mask.
        const unsigned trapping = usual & ~(_MM_MASK_MASK | _MM_EXCEPT_MASK);
        _mm_setcsr(trapping);
        const HRESULT result = player.Effect().Render(&block, screen.Handle(), &rect);
        const unsigned after = _mm_getcsr();
        // The usual state returns before the expectations, so that the test's own arithmetic does
        // not trap.
        _mm_setcsr(usual);

        EXPECT_EQ(result, S_OK);
        // Equality covers the flags as well as the masks: the library must not leave a raised flag
        // to its host.
        EXPECT_EQ(after, trapping);
        // The rectangle is 450 x 110, or 49,500 pixels, so 50,500 of the 100,000 must keep the
        // marker. More would mean a gap inside it, fewer a stroke outside.
        EXPECT_EQ(CountPixels(screen, 0x123456), 500 * 200 - 450 * 110);
        EXPECT_LT(CountPixels(screen, kBlack), 450 * 110) << "a meter or the hint";
        // GetClipRgn returns 0 when the context has no clipping region. The region passed in only
        // serves as a valid handle to fill.
        EXPECT_EQ(GetClipRgn(screen.Handle(), Region(Rect{}).Handle()), 0);
    }
}

}  // namespace
}  // namespace sorvex::test
