// What must hold for every row of every settings object.

#include <set>

#include "Page.h"
#include "engine/information/InformationProperty.h"
#include "engine/lyrics/LyricsSearchProperty.h"
#include "engine/presets/PresetProperty.h"
#include "foundation/SorvexInformation.h"
#include "meters/Catalogue.h"
#include "support/HostileValues.h"

namespace sorvex::test {
namespace {

using Names = std::set<std::wstring>;
using Settings = std::shared_ptr<TCustomProperty>;

// The name also chooses the registry key in the tests and the exceptions in NeverShowsEntry. The
// object is made through a function, so each test gets its settings when its fixture is
// constructed, not when the list is built.
struct Subject {
    std::wstring name;
    std::function<Settings()> make;
};

template <class Preset>
Settings MakePreset() {
    // The key has to be the one that the first test writes to for presets, PresetKey(L"Peak"), or
    // its Reload would not see those values.
    const auto preset = std::make_shared<Preset>();
    preset->LoadFromKey(L"Peak");
    return preset;
}

std::vector<Subject> AllSubjects() {
    // The global settings are a singleton, so they go into a shared_ptr that shares ownership with
    // an empty one: it points to the instance but never deletes it.
    std::vector<Subject> subjects{
        {L"Global", [] { return Settings(Settings(), &TSorvexInformation::Instance()); }},
        {L"Strip", [] { return std::make_shared<TInformationProperty>(); }},
        {L"LyricsSearch", [] { return std::make_shared<TLyricsSearchProperty>(); }},
        {L"FixedPreset", MakePreset<TFixedPresetProperty>},
        {L"UserPreset", MakePreset<TUserPresetProperty>},
    };
    for (const MeterKind& kind : GetMeterKinds()) {
        // The lambda keeps a reference to the kind and runs long after this loop, so the table
        // behind GetMeterKinds has to outlive the tests.
        subjects.push_back({kind.typeName, [&kind] { return kind.acquireProperty(kDefaultSetId); }});
    }
    return subjects;
}

// What can be entered in a row: first a value beside the present one, which moves no partner, then its limits.
struct Entries {
    using List = std::vector<Variant>;
    // Only a reference, so an Entries is meant to be used up in the expression that creates it, as
    // the std::visit call below does.
    const Variant& present;

    List operator()(const HeaderData&) const { return {}; }
    List operator()(const LabelData&) const { return {}; }
    List operator()(const TYesNoControlData&) const { return {!present.AsBoolean()}; }
    List operator()(const TColorBoxControlData&) const { return {0x123456}; }
    List operator()(const TEllipsisControlData&) const { return {L"C:\\絵=1.png"}; }
    List operator()(const TTrackBarControlData& bar) const {
        // At the maximum only the minimum is left to try, because entering the present value would
        // change nothing and the first entry must change something.
        return present == bar.MaxValue ? List{bar.MinValue} : List{bar.MaxValue, bar.MinValue};
    }
    List operator()(const TUpDownControlData& range) const { return Numbers(range); }
    List operator()(const TEditControlData& edit) const { return edit.Numerical ? Numbers(edit) : List{L"文 text"}; }
    List operator()(const TDropDownControlData& list) const {
        List entries;
        // Looks at the first ten items at most, which bounds the number of save and reload rounds.
        // The present value is skipped, so a list with no other value yields no entries.
        for (int index = 0; index < std::min<int>(std::ssize(list.Items), 10); ++index) {
            if (list.ValueOf(index) != present) entries.push_back(list.ValueOf(index));
        }
        return entries;
    }
    List Numbers(const auto& range) const {
        // A present value of 5 in a range of 0 to 10 gives 6, 0 and 10; a present value of 10
        // gives 9, 0 and 10, since a step up would leave the range.
        return {present.AsFloat() + (present == range.MaxValue ? -1 : 1), range.MinValue, range.MaxValue};
    }
};

// Values that have no row: they belong to a frame, a menu or design mode, or are merely kept.
bool NeedsNoRow(const std::wstring& name) {
    const Names kOthers{L"Name",
                        L"Meters",
                        L"Format",
                        L"InvalidateHold",
                        L"ShowGuidance",
                        L"Spacing",
                        L"MeterType",
                        L"ShowThreshold",
                        L"TargetPianoRollGraph",
                        L"CorrespondVUTiltScale",
                        L"AccelerationSensitivity",
                        L"PlayViewSizeAtDesign Horz",
                        L"PlayViewSizeAtDesign Vert"};
    // Numbered values are matched by the part before their first digit, so Segment12 is treated as
    // Segment. A name without digits stays whole.
    const std::wstring stem = name.substr(0, name.find_first_of(L"0123456789"));
    return kOthers.contains(name) || stem == L"Segment" || stem == L"PeakSegment";
}

// Holds one settings object per test and tells which of its values would be written. The tests
// compare that answer before and after an entry is made in a row.
class EveryRow : public testing::TestWithParam<Subject> {
protected:
    EveryRow() {
        // Both switches are set before the settings are made and any page is built, so that both
        // see them on.
        ExtraSettingsVisible = DebugMode = true;
        settings = GetParam().make();
        // The set is still empty during this call, so it receives every name that an untouched
        // object writes. Later calls leave those names out and report real changes only.
        alwaysWritten_ = ChangedValues();
    }

    void Reset() {
        // The key must go before the reload, or the entry tried last would be read back and mixed
        // into the next one.
        RegistryKey::Delete(HKEY_CURRENT_USER, kSettingsKey);
        settings->Reload();
    }

    // Only what differs from its default is written to a new key.
    Names ChangedValues() const {
        // Names left from an earlier call would otherwise be counted as changes. Saving to a
        // scratch key also leaves the key under test untouched.
        RegistryKey::Delete(HKEY_CURRENT_USER, L"Scratch");
        TRegistryEx key = TRegistryEx::Create(L"Scratch");
        for (const StoredValue* value : settings->StoredValues()) value->Save(key);
        Names names;
        for (const std::wstring& name : key.ValueNames()) {
            if (!alwaysWritten_.contains(name)) names.insert(name);
        }
        return names;
    }

    // What every row shows after that one entry has been saved and loaded again.
    std::vector<Variant> EnterAndReload(std::size_t index, const Variant& entry) {
        // Each entry starts from an empty key, so what is seen afterwards comes from this entry
        // alone. The page is built after the reset, and the row is found again by its position,
        // which requires pages of one object to list their rows in the same order.
        Reset();
        Page{settings.get()}.Rows()[index].SetValue(entry);
        settings->SaveChanges();
        settings->Reload();
        std::vector<Variant> values;
        // A second page is built from the reloaded settings, so an entry that reached the object
        // but not the registry shows up as a difference.
        for (Page page{settings.get()}; const TValueInfo& row : page.Rows()) values.push_back(row.Value());
        return values;
    }

    // A preset's slides are always random, and a scale's least size is fixed.
    bool NeverShowsEntry(const TValueInfo& row) const {
        const std::wstring& subject = GetParam().name;
        if (subject.ends_with(L"Preset")) return row.Caption() == TSTR::Name(NameText::SlideOrder);
        // VUBalance follows the rule for scales but lacks the ending, so it is named on its own.
        return (subject.ends_with(L"Scale") || subject == L"VUBalance") &&
               (row.Caption() == TSTR::Name(NameText::MinWidth) || row.Caption() == TSTR::Name(NameText::MinHeight));
    }

    Settings settings;

private:
    Names alwaysWritten_;
};

TEST_P(EveryRow, ShowsItsValueAndStoresNothingWhateverWasStored) {
    Page fresh{settings.get()};
    for (const TValueInfo& row : fresh.Rows()) {
        SCOPED_TRACE(row.Caption());
        // Headers and labels are the only rows that may lack a value, and they must lack one.
        EXPECT_EQ(row.Value().IsEmpty(), row.Is<HeaderData>() || row.Is<LabelData>());
    }
    EXPECT_EQ(ChangedValues(), Names{});

    const std::wstring& name = GetParam().name;
    // This has to be the key that the object reloads from. Names that match none of the special
    // cases are meter kinds, whose key is named after the kind.
    TRegistryEx key = name == L"Global"           ? SettingsKey()
                      : name == L"Strip"          ? SettingsKey(L"Info")
                      : name == L"LyricsSearch"   ? SettingsKey(L"Lyrics")
                      : name.ends_with(L"Preset") ? PresetKey(L"Peak")
                                                  : MeterKey(name);
    for (const int number : {-1, 200, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // Every stored value gets the number, including those that do not hold integers, so wrong
        // types and wrong ranges are tried together.
        for (const StoredValue* value : settings->StoredValues()) key.WriteInteger(value->Name(), number);
        settings->Reload();
        settings->SaveChanges();
        // The text is thrown away: the call only has to get through with whatever was loaded.
        for (Page page{settings.get()}; const TValueInfo& row : page.Rows()) row.ValueText();
        EXPECT_FALSE(settings->IsModified());
    }
    for (const auto& [label, raw] : HostileValues()) {
        SCOPED_TRACE(label);
        for (const StoredValue* value : settings->StoredValues()) WriteRaw(key, value->Name(), raw);
        settings->Reload();
        settings->SaveChanges();
        for (Page page{settings.get()}; const TValueInfo& row : page.Rows()) row.ValueText();
        EXPECT_FALSE(settings->IsModified());
        for (const StoredValue* value : settings->StoredValues()) {
            // The key is read after SaveChanges, so this compares what was put there with what
            // loading and saving left behind.
            EXPECT_TRUE(LeftAsStored(*value, raw, ReadRaw(key, value->Name()))) << value->Name();
        }
    }
}

TEST_P(EveryRow, EditsAValueOfItsOwnThatSurvivesSaving) {
    // Several rows may write to one of these values, so they are exempt from the rule that a value
    // belongs to a single row.
    const Names kFlagSets{L"FontStyle", L"ShapeTypes", L"DisplayLevels"};
    Page fresh{settings.get()};
    Names edited;
    for (std::size_t index = 0; index < fresh.Rows().size(); ++index) {
        const TValueInfo& row = fresh.Rows()[index];
        SCOPED_TRACE(row.Caption());
        // The type of the row's control selects the overload, so a new control type does not
        // compile until Entries can handle it.
        const auto entries = std::visit(Entries{row.Value()}, row.ControlData());
        for (const Variant& entry : entries) {
            const auto shown = EnterAndReload(index, entry);
            if (!NeverShowsEntry(row)) {
                EXPECT_EQ(shown[index].AsString(), entry.AsString());
            }
            // The checks below hold for the first entry only. A limit may push a partner along,
            // such as a minimum raised above its maximum, and would then change a second value
            // rightly.
            if (&entry != &entries.front()) continue;

            for (const std::wstring& name : ChangedValues()) {
                const bool turnedOffByRotation =
                    name == L"ShowScale" && row.Caption() == TSTR::Name(NameText::Rotation45Degree);
                if (turnedOffByRotation) continue;
                // The insertion fails when an earlier row has already changed this value, which
                // would mean that two rows edit the same setting.
                EXPECT_TRUE(edited.insert(name).second || kFlagSets.contains(name)) << name;
            }
            for (std::size_t other = 0; other < shown.size(); ++other) {
                const TValueInfo& otherRow = fresh.Rows()[other];
                if (other == index || row.Caption() == TSTR::Name(NameText::Rotation45Degree)) continue;
                EXPECT_TRUE(shown[other] == otherRow.Value()) << otherRow.Caption();
            }
        }
    }

    // Here these two have no faces and no effects to offer.
    if (GetParam().name == L"Custom") edited.insert(L"Face");
    if (GetParam().name == L"OtherEffect") edited.insert({L"VizEffectCLSID", L"VizEffectPreset", L"BkGndBlendAlpha"});
    for (const StoredValue* value : settings->StoredValues()) {
        // Closes the circle: a stored value that no row has changed must be listed as needing
        // none. A newly added setting fails here until it gets a row or an entry in NeedsNoRow.
        EXPECT_TRUE(edited.contains(value->Name()) || NeedsNoRow(value->Name())) << value->Name();
    }
}

// Each name becomes part of a test name, for which GoogleTest accepts only letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Editor, EveryRow, testing::ValuesIn(AllSubjects()),
                         [](const auto& info) { return ToCodePage(info.param.name); });

}  // namespace
}  // namespace sorvex::test
