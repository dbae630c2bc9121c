/*
 * Checks how meter settings travel between objects, the registry and other users of the same key.
 * A setting starts from its default, is overlaid by LoadFromKey or Reload, and goes back through
 * SaveChanges. A save also signals an event for pollers and posts a message to open editors. The
 * last tests cover the property cache and the settings shared by the whole program.
 */
#include <cmath>

#include "foundation/Library.h"
#include "foundation/SorvexInformation.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"
#include "foundation/settings/PropertyCache.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

// One value of each stored form.
class Sample : public TSizeVariableMeterProperty, public IPropFont, public IPropInformationStringFormat {
public:
    explicit Sample(const wchar_t* className = L"TPeakMeterProperty")
        : TSizeVariableMeterProperty(
              {className, L"Sample", {ColorSlot::Foreground}, {Option::ReverseTilt, Option::ShowFrame}}) {}

    Setting<std::int16_t> shift{*this, L"Shift", -45};
    Setting<long double> level{*this, L"Level", -9};
};

// Counts notifications, so a test can tell one change from several or from none.
struct Counter : IPropertyListener {
    void PropertyChanged(TCustomProperty&) override { ++changes; }
    int changes = 0;
};

class Settings : public testing::Test {
protected:
    // Loads from a key that need not exist yet, so each test starts from defaults.
    Settings() { sample.LoadFromKey(L"1"); }

    static TRegistryEx Key() { return MeterKey(L"Sample", L"1"); }
    // Sets the type and the exact bytes directly, which lets a test store a missing terminator or
    // a mismatched type.
    static void WriteRaw(const wchar_t* name, DWORD type, std::string_view bytes) {
        RegSetValueExW(Key().Handle(), name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    }

    Sample sample;
};

TEST_F(Settings, WritesOnlyWhatEverLeftItsDefault) {
    // Loading creates no key. The first save does, even though there is no value to write.
    EXPECT_TRUE(TMeterProperty::ListSubKeys(L"Sample").empty());
    sample.SaveChanges();
    EXPECT_EQ(TMeterProperty::ListSubKeys(L"Sample"), Strings{L"1"});
    EXPECT_TRUE(Key().ValueNames().empty());

    sample.shift.Set(-3);
    sample.SetFontStyle({FontStyle::Italic});
    sample.SetFormat(L"a\r\nb");
    sample.SaveChanges();
    EXPECT_EQ(Key().ValueNames(), (Strings{L"FontStyle", L"Format", L"Name", L"Shift"}));
    EXPECT_EQ(Key().ReadInteger(L"Shift"), -3);
    EXPECT_EQ(Key().ReadMultiString(L"Format"), Strings{L"a\r\nb"});

    sample.shift.Set(-45);
    sample.SetFontStyle({});
    sample.SaveChanges();
    // A value back at its default is still written once it has been stored; otherwise the old -3
    // would return on the next load.
    EXPECT_EQ(Key().ReadInteger(L"Shift"), -45);
    EXPECT_EQ(Key().ReadBinary(L"FontStyle"), std::vector<std::uint8_t>{0});
    sample.Reload();
    EXPECT_EQ(sample.GetFormat(), L"a\r\nb");
}

TEST_F(Settings, OddlyStoredValuesGiveDefaultsOrTheirLowBits) {
    using namespace std::string_view_literals;
    Key().WriteInteger(L"Shift", 70000);
    Key().WriteString(L"FontSize", L"12");
    Key().WriteString(L"FontName", L"");
    Key().WriteFloat(L"Level", NAN);
    // Two bytes are not a valid style, so the default style is used.
    WriteRaw(L"FontStyle", REG_BINARY, "\1\0"sv);
    WriteRaw(L"Name", REG_EXPAND_SZ, "a\0b\0"sv);
    // The bytes are the wide strings a and b without the closing terminators. The entries are
    // joined with a line break.
    WriteRaw(L"Format", REG_MULTI_SZ, "a\0\0\0b\0"sv);
    sample.Reload();
    // Only the low 16 bits count: 70000 - 65536 = 4464.
    EXPECT_EQ(*sample.shift, 4464);
    EXPECT_EQ(sample.GetFont(), Font{});
    EXPECT_EQ(*sample.level, -9);
    EXPECT_EQ(sample.GetName(), L"ab");
    EXPECT_EQ(sample.GetFormat(), L"a\r\nb");
    // Falling back to defaults while loading does not count as an edit.
    EXPECT_FALSE(sample.IsModified());
}

TEST_F(Settings, TellsListenersOfRealChangesOnly) {
    Counter counter;
    sample.AddListener(counter);
    sample.shift.Set(-45);
    // Sample declares no ShowGrid option, so setting it has no effect and reading it gives false.
    sample.SetBoolValue(Option::ShowGrid, true);
    sample.Reload();
    // A change between BeginUpdate and EndUpdate is neither announced nor marked as a
    // modification.
    sample.BeginUpdate();
    sample.shift.Set(1);
    sample.EndUpdate();
    EXPECT_EQ(counter.changes, 0);
    EXPECT_FALSE(sample.IsModified());
    EXPECT_FALSE(sample.GetBoolValue(Option::ShowGrid));

    sample.SetMinSize({300, 600});
    EXPECT_EQ(counter.changes, 1);
    // The maximum may not fall below the minimum, so its height is 600. Both sizes together make
    // one notification.
    EXPECT_EQ(sample.GetMaxSize(), (Size{1000, 600}));
}

TEST_F(Settings, ASaveReachesTheFirstPollerAndEveryEditor) {
    const WNDCLASSW editorClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"TfrmSORVEXPropV3"};
    RegisterClassW(&editorClass);
    // The window must outlive the last check below, as an editor is recognised by its window
    // class.
    const UniqueWindow editor(
        CreateWindowW(L"TfrmSORVEXPropV3", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    const UINT changed = RegisterWindowMessageW(L"SORVEX V3 Property Change Message");
    Sample reader;
    reader.LoadFromKey(L"1");
    EXPECT_FALSE(reader.PollExternalChange());
    // The event is named by the class name followed by the key.
    EXPECT_TRUE(NamedEvent::Open(L"TPeakMeterProperty1"));

    sample.shift.Set(1);
    sample.SaveWithoutEvent(L"1");
    // SaveWithoutEvent leaves the event alone, so pollers see nothing, but the message is still
    // posted to the editor.
    EXPECT_FALSE(reader.PollExternalChange());
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, editor.get(), changed, changed, PM_REMOVE));
    EXPECT_EQ(static_cast<int>(message.wParam), -242090839);
    // The sender's thread id lets a receiver recognise its own saves.
    EXPECT_EQ(message.lParam, GetCurrentThreadId());

    sample.shift.Set(2);
    sample.SaveChanges();
    // The poll that sees the event also reloads the settings and consumes the signal, so the next
    // poll is false.
    EXPECT_TRUE(reader.PollExternalChange());
    EXPECT_EQ(*reader.shift, 2);
    EXPECT_FALSE(reader.PollExternalChange());
    EXPECT_EQ(TSorvexInformation::LaunchPropertyEditor(L""), LaunchResult::AlreadyOpen);
}

TEST_F(Settings, OldOptionNamesAreRenamedAndTheNewOneWins) {
    Key().WriteInteger(L"ReversTilt", 1);
    sample.Reload();
    EXPECT_TRUE(sample.GetBoolValue(Option::ReverseTilt));
    EXPECT_EQ(Key().ValueNames(), Strings{L"ReverseTilt"});
    // With both names present the old one is ignored, so the 1 already moved to ReverseTilt
    // survives.
    Key().WriteInteger(L"ReversTilt", 0);
    sample.Reload();
    EXPECT_TRUE(sample.GetBoolValue(Option::ReverseTilt));
}

TEST_F(Settings, AssignCopiesAllButTheNameWithinAClassAndTheBaseBeyond) {
    sample.SetName(L"mine");
    sample.shift.Set(7);
    sample.SetConstantAlpha(9);
    Sample twin;
    // The class name passed in decides what counts as the same class, not the C++ type, which is
    // Sample for both.
    Sample stranger(L"TOther");
    twin.Assign(sample);
    stranger.Assign(sample);
    EXPECT_EQ(twin.GetName(), L"untitled");
    EXPECT_EQ(*twin.shift, 7);
    EXPECT_EQ(*stranger.shift, -45);
    EXPECT_EQ(stranger.GetConstantAlpha(), 9);
}

TEST_F(Settings, ColorSentinelsResolve) {
    // Sentinels are resolved on reading: the default gives the slot's own colour, rainbow a fixed
    // one, and no colour black. Ordinary colours pass through.
    const std::pair<Color, Color> cases[] = {
        {kDefaultColor, 0xC0C0C0}, {kRainbowColor, 0xFF00BF}, {kNoColor, 0}, {5, 5}};
    for (const auto& [stored, drawn] : cases) {
        sample.SetColor(ColorSlot::Foreground, stored);
        EXPECT_EQ(sample.GetColor(ColorSlot::Foreground), drawn);
    }
    // Sample has no Grid slot.
    EXPECT_EQ(sample.GetStoredColor(ColorSlot::Grid), kNoColor);
}

TEST_F(Settings, TheCacheSharesAnObjectUntilItsLastUserGoes) {
    auto first = AcquireProperty<Sample>(L"0");
    first->shift.Set(1);
    EXPECT_EQ(first->GetName(), L"(default)");
    EXPECT_EQ(AcquireProperty<Sample>(L"0"), first);
    EXPECT_NE(AcquireProperty<Sample>(L"2"), first);
    first.reset();
    // The change to 1 was never saved, so once the last owner is gone a new object is loaded with
    // the default.
    EXPECT_EQ(*AcquireProperty<Sample>(L"0")->shift, -45);
}

TEST(GlobalSettings, OldVersionsAreWipedButForThePlayingTime) {
    // Version 0 is left alone, unlike negative versions and those below 30000.
    for (const auto& [version, wiped] : {std::pair{29999, true}, {-5, true}, {30000, false}, {0, false}}) {
        MeterKey(L"Peak");
        SettingsKey().WriteInteger(L"Version", version);
        SettingsKey().WriteFloat(L"Elapsed", 1.5);
        MigrateSettings();
        EXPECT_EQ(SettingsKey().SubKeyNames().empty(), wiped) << version;
        EXPECT_EQ(SettingsKey().ReadInteger(L"Version"), wiped ? 30000 : version);
        EXPECT_EQ(SettingsKey().ReadFloatDef(L"Elapsed", 0), 1.5);
    }
}

TEST(GlobalSettings, SharedValuesKeepTheirOrderWhateverTheirNames) {
    TSorvexInformation::SetSharedValue(L"Size(a=b)", L"1");
    TSorvexInformation::SetSharedValue(L"x", L"2");
    TSorvexInformation::SetSharedValue(L"y", L"3");
    TSorvexInformation::SetSharedValue(L"SIZE(A=B)", L"4");
    TSorvexInformation::SetSharedValue(L"X", L"");
    // Names match without regard to case. Rewriting keeps the first spelling and place, and an
    // empty value removes the entry.
    EXPECT_EQ(TSorvexInformation::GetSharedValueNames(), L"Size(a=b),y");
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"size(a=b)"), L"4");
}

}  // namespace
}  // namespace sorvex::test
