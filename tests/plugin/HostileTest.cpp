// The real library in its checked build, which traps on undefined behaviour, under seeded abuse.

#include <limits>
#include <random>

#include "engine/information/InformationProperty.h"
#include "engine/lyrics/LyricsSearchProperty.h"
#include "engine/presets/PresetProperty.h"
#include "foundation/SorvexInformation.h"
#include "platform/Com.h"
#include "platform/Module.h"
#include "player/AllKindsPage.h"
#include "player/Player.h"
#include "player/Settings.h"
#include "support/HostileValues.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

using player::Player;

// Both ends of int are here because a sum or product made from them unchecked overflows, and the
// checked build traps on that.
constexpr int kExtremes[] = {
    0, 1, 3, 4, 255, -1, 40000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};

// Holds one player and a drawing surface, and judges a preset by whether it still renders. Members
// are built in the order they stand: tone first, as player starts from it, then page, which asks
// player for an index.
class Hostile : public testing::Test {
protected:
    // Gives 0 to count - 1; count must be above zero, since it is the divisor.
    int Pick(int count) { return static_cast<int>(random_() % count); }

    // Selects the preset anew, so that it reads what has been stored.
    bool Shows(int preset) {
        // page + 1 serves only to move away, so callers must not pass it as the preset to show.
        player.SelectPreset(page + 1);
        player.SelectPreset(preset);
        player.Effect().OnWindowMessage(WM_MOUSEMOVE, 0, MAKELPARAM(160, 100), nullptr);
        // The second frame meets the state left by the first; a failure of the first skips it.
        return player.RenderFrame(surface) == S_OK && player.RenderFrame(surface) == S_OK;
    }

    // Then in a view of one of the small and odd sizes.
    bool ShowsSmall(int preset) {
        // 0 by 0 is among the sizes, so Render must return S_OK for an empty view too.
        constexpr SIZE kSizes[] = {{0, 0}, {1, 1}, {2, 2}, {15, 15}, {7, 33}, {33, 7}};
        const SIZE size = kSizes[Pick(std::size(kSizes))];
        TimedLevel block = player.GetTransport().Levels();
        RECT view{3, 5, 3 + size.cx, 5 + size.cy};
        return Shows(preset) && player.Effect().Render(&block, surface.DC(), &view) == S_OK &&
               player.Effect().Render(&block, surface.DC(), &view) == S_OK;
    }

    const player::Track tone = player::MakeTone(440, 0.5, 0.25, 1);
    Player player{tone};
    const int page = player.UserPresetIndex(1);
    player::Surface surface{320, 200};

private:
    // Starts from its default seed in each test, so a failing sequence comes again on the next
    // run.
    std::minstd_rand random_;
};

TEST_F(Hostile, ValuesOfPresetsStripSearchAndGlobalsFailNoFrameAndStayAsStored) {
    TFixedPresetProperty fixed;
    TUserPresetProperty user;
    TInformationProperty strip;
    TLyricsSearchProperty search;
    const struct {
        const TCustomProperty& settings;
        const wchar_t* className;
        std::wstring key;
        int preset;
    } subjects[] = {{fixed, L"TFixedPresetProperty", L"Preset\\Peak", 0},
                    {user, L"TUserPresetProperty", L"Preset\\user1", page},
                    {strip, L"TInformationProperty", L"Info", 0},
                    {search, L"TLyricsSearchProperty", L"Lyrics", page},
                    {TSorvexInformation::Instance(), L"TSorvexInformation", L"", page}};

    MeterKey(L"Peak").WriteInteger(L"Channel", 7);
    for (const auto& [settings, className, subKey, preset] : subjects) {
        // The surroundings are written again for each value, as the turn before ends by deleting
        // its value, which may have been one of them.
        for (const StoredValue* value : settings.StoredValues()) {
            // Each value is tried where it has an effect.
            for (const auto* on : {L"ShowInformation", L"UseMargin", L"UsePlayControl"})
                SettingsKey().WriteInteger(on, 1);
            SettingsKey(L"Info").WriteMultiSz(L"Format", L"%T");
            PresetKey(L"user1").WriteString(
                L"Meters", L"0@Peak@0:0:200:40@0:50:200:40,0@AnalogVU,0@XYScope@9:9:99:99,0@Lyrics@0:100:300:60");
            PresetKey(L"user1").WriteInteger(L"Alignment", value->Name().starts_with(L"Spacing"));
            PresetKey(L"user1").WriteInteger(L"MeterRearrangementType", 3);
            for (const auto* extent : {L"PlayViewSizeAtDesign Horz", L"PlayViewSizeAtDesign Vert"})
                PresetKey(L"user1").WriteInteger(extent, 300);

            TRegistryEx key = SettingsKey(subKey);
            for (const auto& [label, raw] : HostileValues()) {
                SCOPED_TRACE(ToCodePage(value->Name()) + " = " + label);
                WriteRaw(key, value->Name(), raw);
                // Without a backslash find gives npos, and npos + 1 wraps to 0, so the whole key
                // is passed: Preset\Peak gives Peak, Info stays Info.
                player::AnnounceSave(className, subKey.substr(subKey.find(L'\\') + 1));
                EXPECT_TRUE(ShowsSmall(preset));
                // Drawing must put up with the value without correcting it in the registry.
                EXPECT_TRUE(ReadRaw(key, value->Name()) == raw);
            }
            key.DeleteValue(value->Name());
        }
    }
}

TEST_F(Hostile, MutatedMeterListsFailNoFrame) {
    // The lone null character needs its length spelled out; a view made from the literal alone
    // would be empty and insert nothing.
    const std::wstring_view pieces[] = {L"@",
                                        L":",
                                        L",",
                                        L"\"",
                                        L" ",
                                        L"-",
                                        L"\\",
                                        L"..",
                                        L"0",
                                        L"2147483647",
                                        L"$FFFFFFFF",
                                        L"@Shape",
                                        L"歌",
                                        L"\t",
                                        {L"\0", 1},
                                        L"-2147483648",
                                        L"@-5:-5:0:0",
                                        L"@0:0:99999:99999",
                                        L"@1:1:1:1@2:2:2:2@3:3:3:3",
                                        L"9@NoSuchKind",
                                        L"-1@Peak"};
    const std::wstring start = L"0@Peak@0:0:200:40,1@SpectrumBar@5:50:300:90@5:150:300:90,2@WaveScope@0:0:100:100";
    for (int round = 0; round < 200; ++round) {
        // Rounds 0, 10, 20 and so on start with 61 copies of the three meters, 183 entries; the
        // others start with three.
        std::wstring list = start;
        // Now and then a long list, in which the same set appears again and again.
        for (int more = round % 10 == 0 ? 60 : 0; more > 0; --more) list += L',' + start;
        for (int edits = 1 + Pick(5); edits > 0; --edits) {
            // Up to five edits take at most 15 characters in all, so the list cannot run empty and
            // Pick keeps a positive count. The position is below the size, as replace demands, and
            // a length past the end is cut.
            list.replace(Pick(static_cast<int>(list.size())), Pick(4), pieces[Pick(std::size(pieces))]);
        }
        const bool fixed = Pick(4) == 0;
        PresetKey(fixed ? L"Peak" : L"user1").WriteString(L"Meters", list);
        PresetKey(L"user1").WriteInteger(L"Alignment", Pick(2) * Pick(4));
        PresetKey(L"user1").WriteInteger(L"MeterRearrangementType", Pick(6) - 1);
        EXPECT_TRUE(fixed ? Shows(0) : ShowsSmall(page)) << ToCodePage(list);
    }
}

TEST_F(Hostile, RefusesOnlyARectangleBeyondWhatCanBeDrawn) {
    constexpr LONG kFar = 1 << 27;
    constexpr LONG kMost = std::numeric_limits<LONG>::max();
    // Width and height may be 16384 but not 16385, and coordinates may reach 2^27 either way. An
    // inverted or flat rectangle has nothing to draw and succeeds, unless a coordinate lies too
    // far out, as in the last row. From the lowest to the highest LONG the width is 2^32 - 1,
    // which a 32-bit subtraction would wrap to -1 and so take for empty.
    const struct {
        RECT rect;
        HRESULT result;
    } cases[] = {
        {{0, 0, 16384, 1}, S_OK},
        {{-5, -5, -9, -9}, S_OK},
        {{-kFar, kFar, -kFar + 9, kFar}, S_OK},
        {{0, 0, 16385, 1}, E_FAIL},
        {{0, -1, 1, 16384}, E_FAIL},
        {{-kMost - 1, 0, kMost, 1}, E_FAIL},
        {{kFar + 1, 0, kFar + 2, 1}, E_FAIL},
        {{0, 0, 1, -kMost - 1}, E_FAIL},
    };
    player.SelectPreset(page);
    for (const auto& [rect, result] : cases) {
        TimedLevel block = player.GetTransport().Levels();
        RECT given = rect;
        EXPECT_EQ(player.Effect().Render(&block, surface.DC(), &given), result) << given.left << ' ' << given.right;
    }
    EXPECT_TRUE(Shows(page));
}

TEST_F(Hostile, RefusesNullArgumentsOfItsDispatchInterface) {
    EXPECT_EQ(player.Effect().QueryInterface(IID_IDispatch, nullptr), E_POINTER);
    ComPtr<IDispatch> dispatch;
    // Asserted, not just expected, because the calls below go through this pointer.
    ASSERT_EQ(player.Effect().QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.GetAddressOf())), S_OK);
    DISPID id = 0;
    LPOLESTR name = nullptr;
    EXPECT_EQ(dispatch->GetTypeInfoCount(nullptr), E_POINTER);
    EXPECT_EQ(dispatch->GetTypeInfo(0, 0, nullptr), E_POINTER);
    EXPECT_TRUE(FAILED(dispatch->GetIDsOfNames(IID_NULL, nullptr, 1, 0, &id)));
    EXPECT_TRUE(FAILED(dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &id)));
    EXPECT_TRUE(FAILED(dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, nullptr)));
    for (const WORD flags : {DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT}) {
        EXPECT_TRUE(FAILED(dispatch->Invoke(1, IID_NULL, 0, flags, nullptr, nullptr, nullptr, nullptr)));
    }
    EXPECT_TRUE(Shows(0));
}

// Media of any format, with any name, place and tags.
TEST_F(Hostile, StrangeMediaFailNoFrame) {
    player::StoreAllKindsPage(player::PageStyle::Opaque);
    PresetKey(L"user1").WriteInteger(L"Alignment", 1);  // stacked, so that every kind is in view
    SettingsKey().WriteInteger(L"ShowInformation", 1);
    SettingsKey(L"Info").WriteMultiSz(L"Format", L"%T %A %playtime %remaintime %duration");
    const std::wstring texts[] = {L"",
                                  std::wstring(70'000, L'W'),
                                  L"%s%n%%%1",
                                  L"..\\..\\*?\"<>|:歌",
                                  L"C:\\",
                                  L"file:///C:/nothing/x.mp3",
                                  L"http://127.0.0.1:1/x.wma",
                                  L"x.mp3\\"};
    constexpr int kNumbers[] = {
        0, 1, 2, 8, -1, 44100, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int round = 0; round < 40; ++round) {
        // Every third round, from round 0, starts from a default track; the others start from the
        // tone.
        player::Track track = round % 3 ? tone : player::Track{};
        track.name = texts[Pick(std::size(texts))];
        track.sourceUrl = texts[Pick(std::size(texts))];
        for (const wchar_t* tag : {L"Author", L"WM/AlbumTitle", L"WM/Lyrics"})
            track.itemInfo[tag] = texts[Pick(std::size(texts))];
        SCOPED_TRACE(round);
        player.Open(track);
        // The format as the player tells it, apart from how the stand-in plays the samples.
        player.Effect().MediaInfo(kNumbers[Pick(std::size(kNumbers))], kNumbers[Pick(std::size(kNumbers))], nullptr);
        ComPtr<IWMPMedia> media;
        player::MakePlayerCore(player.GetTransport())->get_currentMedia(&media);
        player.Effect().NotifyNewMedia(media.Get());
        // About half the rounds draw the page of all kinds, the others one of the presets before
        // it.
        EXPECT_TRUE(Pick(2) ? ShowsSmall(page) : Shows(Pick(page)));
    }
}

// Two effects, and the player's calls to either in any order, with null and extreme arguments.
class TwoEffects : public Hostile {
protected:
    TwoEffects() {
        player::StoreAllKindsPage(player::PageStyle::Translucent);
        SettingsKey().WriteInteger(L"UsePlayControl", 1);
        PresetKey(L"user1").WriteInteger(L"ForceResizing", 1);
    }

    // Picks one of the two effects and makes one random call on it. Results are dropped, since
    // null and absurd arguments may be refused; what counts is that the process survives and can
    // still draw afterwards. second must hold a player on entry, and case 6 keeps that true by
    // building a new one at once.
    void CallEither(int call) {
        Player& host = Pick(2) ? player : *second;
        IWMPEffects2& effect = host.Effect();
        TimedLevel block = host.GetTransport().Levels();
        block.state = static_cast<PlayState>(Pick(3) ? 2 : Pick(5) - 1);
        // Mostly a sixtieth of a second after the call before, in units of 100 nanoseconds: call
        // 60 gives 9,999,960. About one in nine gets the lowest 64-bit value or, with the highest
        // added, -1, so time can jump far back.
        block.timeStamp =
            Pick(9) ? call * 166'666
                    : std::numeric_limits<std::int64_t>::min() + Pick(2) * std::numeric_limits<std::int64_t>::max();
        RECT rect{Pick(20) - 10, Pick(20) - 10, Pick(330), Pick(210)};
        constexpr UINT kMessages[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN,    WM_LBUTTONUP, WM_MOUSEWHEEL,
                                      WM_SETCURSOR, WM_CAPTURECHANGED, WM_KEYDOWN};
        switch (Pick(16)) {
            case 0: effect.SetCurrentPreset(Pick(page + 4) - 1); break;
            case 1: effect.MediaInfo(Pick(4) - 1, kExtremes[Pick(std::size(kExtremes))], nullptr); break;
            case 2: {
                ComPtr<IWMPMedia> media;
                player::MakePlayerCore(host.GetTransport())->get_currentMedia(&media);
                effect.NotifyNewMedia(Pick(4) ? media.Get() : nullptr);
                break;
            }
            case 3: Pick(2) ? effect.Create(Pick(2) ? window.get() : nullptr) : effect.Destroy(); break;
            case 4: effect.Render(Pick(2) ? &block : nullptr, nullptr, Pick(2) ? &rect : nullptr); break;
            case 5: effect.RenderWindowed(Pick(9) ? &block : nullptr, Pick(2)); break;
            case 6:
                // The old player goes before the new one is built, so effect may dangle from here
                // on and the case must leave at once. Comes up in one call of 320 on average.
                if (Pick(20) == 0) second.emplace(tone);
                break;
            case 7:
            case 8:
            case 9:
                // Left of the settings button, which would start a program.
                effect.OnWindowMessage(kMessages[Pick(std::size(kMessages))], Pick(16),
                                       MAKELPARAM(Pick(140) - 20, Pick(240) - 20), nullptr);
                break;
            // The core's smart pointer is a temporary that lets go at the end of this statement,
            // so an effect that keeps the core needs its own reference.
            case 10: effect.SetCore(Pick(2) ? player::MakePlayerCore(host.GetTransport()).Get() : nullptr); break;
            case 11: {
                const auto extreme = [&] { return kExtremes[Pick(std::size(kExtremes))]; };
                RECT distant{extreme(), extreme(), extreme(), extreme()};
                effect.Render(&block, surface.DC(), &distant);
                break;
            }
            default: effect.Render(&block, surface.DC(), &rect);
        }
    }

    const UniqueWindow window{
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 320, 200, nullptr, nullptr, ThisModule(), nullptr)};
    // An optional, so that a test can end this player while the other lives on.
    std::optional<Player> second{std::in_place, tone};
};

TEST_F(TwoEffects, BearCallsInAnyOrder) {
    for (int call = 0; call < 3000; ++call) CallEither(call);
    second.reset();
    EXPECT_TRUE(Shows(page));
}

// The menu of a meter of one of them stays open meanwhile; its effect may be the one that goes.
TEST_F(TwoEffects, BearCallsInAnyOrderWhileAMenuIsOpen) {
    int menus = 0;
    for (int round = 0; round < 40; ++round) {
        Player& owner = Pick(2) ? player : *second;
        // The page of all kinds is translucent, so that a click there mostly finds no meter.
        owner.SelectPreset(Pick(4) ? Pick(page) : page);
        owner.RenderFrame(surface);
        // The callback runs while the menu is open, so menus counts the rounds that had one. Its
        // 50 calls may replace second and with it the owner of the menu.
        AnswerNextMenu({VK_DOWN, VK_ESCAPE, VK_ESCAPE, VK_ESCAPE}, [&] {
            ++menus;
            for (int call = 0; call < 50; ++call) CallEither(round * 50 + call);
        });
        // Mostly over a meter, now and then at the edges, where there may be none.
        const LPARAM point =
            Pick(4) ? MAKELPARAM(100 + Pick(120), 60 + Pick(80)) : MAKELPARAM(Pick(340) - 10, Pick(220) - 10);
        owner.Effect().OnWindowMessage(WM_RBUTTONUP, 0, point, nullptr);
        // Empties the thread's queue, so that no message of this round turns up in the next.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    // Keeps the test from passing merely because the clicks miss: half of the 40 rounds must open
    // a menu.
    EXPECT_GE(menus, 20);
    second.reset();
    EXPECT_TRUE(Shows(page));
}

TEST_F(Hostile, TheLastReleaseMayComeWhileAMenuIsOpen) {
    std::optional<Player> doomed(std::in_place, tone);
    doomed->SelectPreset(0);
    doomed->RenderFrame(surface);
    // A plain reference adds no count, so doomed.reset() below gives up the player's hold while
    // OnWindowMessage is still running. The effect has to last until that call returns, and must
    // not be touched afterwards.
    IWMPEffects2& effect = doomed->Effect();
    // The keys choose a menu item whose meter the callback has already destroyed, so the choice
    // must change nothing.
    AnswerNextMenu({VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, [&] {
        doomed->RenderFrame(surface);
        doomed->Open(tone);
        doomed->SelectPreset(1);
        doomed.reset();
    });
    EXPECT_EQ(effect.OnWindowMessage(WM_RBUTTONUP, 0, MAKELPARAM(160, 100), nullptr), S_OK);
    EXPECT_FALSE(MeterKey(L"Peak").ValueExists(L"ColorPattern")) << "the meter was gone when its item was chosen";
    EXPECT_TRUE(Shows(0));
}

}  // namespace
}  // namespace sorvex::test
