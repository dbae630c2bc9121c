/*
 * Checks the rows that the controllers offer for one or more property objects: which appear, in
 * what order, what they show and what they store. A page takes the objects, finds a row by its
 * caption, and setting that row's value writes to the objects at once. Much of this runs through
 * tables of cases, with fresh sets so that one case cannot colour the next. Short-lived pages
 * serve to change one object alone or to read back what was stored, while a page kept open shows
 * whether its rows follow a change. Two objects together test what happens where they disagree.
 */
#include "Page.h"
#include "engine/drawing/BitmapFont.h"
#include "engine/meter/MeterFactory.h"
#include "engine/presets/PresetProperty.h"
#include "foundation/SorvexInformation.h"
#include "meters/level/PeakMeterProperty.h"
#include "meters/level/PeakVUGraphMeterProperty.h"
#include "meters/level/XYScopeMeterProperty.h"
#include "meters/level/faces/SpectrumBarMeterProperty.h"
#include "meters/other/OtherEffectMeterProperty.h"
#include "meters/other/custom/CustomAspects.h"
#include "meters/other/picture/PictureMeterProperty.h"
#include "meters/other/scales/VUScaleMeterProperty.h"

namespace sorvex::test {
namespace {

class Controllers : public testing::Test {
protected:
    using enum NameText;

    Controllers() { ExtraSettingsVisible = true; }

    // A set that nobody has used before.
    std::shared_ptr<TMeterProperty> NewSet(const wchar_t* kind) {
        // The number runs on across kinds, so two sets made in one test differ in id even when
        // their kinds differ.
        return TMeterPropertyCache::AcquireMeterProperty(kind, std::to_wstring(++sets_));
    }
    static TRegistryEx KeyOf(const TMeterProperty& set) { return MeterKey(set.GetKindName(), set.GetSubKey()); }

    // An item name can come from either caption table or be plain text, so a list may mix them.
    static Strings Captions(std::initializer_list<ItemName> names) {
        Strings captions;
        for (const ItemName& name : names) captions.push_back(name.text);
        return captions;
    }

private:
    int sets_ = 0;
};

TEST_F(Controllers, ListTheirRowsInOrderAndKeepTheExtendedOnesBack) {
    const auto peak = NewSet(L"Peak");
    const Strings extended = Page{peak.get()}.VisibleCaptions();
    const Strings tail = Captions({ColorPattern, PassageColor, Segment2Level, LightsOutColorAdjustment, Style,
                                   PeakHoldTime, LabelColorPattern, LabelPosition, SegmentThickness, Channel,
                                   Transparency, Opacity, TransparentColor});
    // Looks for an unbroken run, so a row missing, added or swapped within it fails the test,
    // while the rows around it may change. An empty result means that the run was not found.
    EXPECT_FALSE(std::ranges::search(extended, tail).empty());
    EXPECT_EQ(extended.back(), TSTR::Name(MaxHeight));

    ExtraSettingsVisible = false;
    // With the flag off the gaps close: Style follows Segment2Level directly, and Channel comes
    // right after LabelPosition.
    const Strings plain =
        Captions({Segment2Level, Style, PeakHoldTime, LabelColorPattern, LabelPosition, Channel, ChangeBG2PBG});
    const Strings basic = Page{peak.get()}.VisibleCaptions();
    EXPECT_FALSE(std::ranges::search(basic, plain).empty());
    EXPECT_EQ(Page{&TSorvexInformation::Instance()}.VisibleCaptions(),
              Captions({UseMargin, MarginLeft, MarginTop, MarginRight, MarginBottom, CaptionText::InformationStrip,
                        UsePlayControl, IconPosition}));
}

TEST_F(Controllers, ConvertBetweenWhatIsStoredAndWhatIsShown) {
    const struct {
        const wchar_t* kind;
        ItemName caption;
        const wchar_t* valueName;
        int stored, shown;
        std::wstring text;
        // For instance, a stored hold time of 55 shows as 6, since 5.5 tens round up, and entering
        // 7 stores 70. Opacity has 20 steps for 255, so step 10 is 127.5 and stores 128. Not every
        // row rounds: the spectrogram's 69 Hz shows as 6, that is 60 Hz. Some scales run
        // backwards, such as the blink speed, where 3 shows as 7 and 10 stores 0.
        int entered, written;
    } cases[] = {
        {L"Peak", PeakHoldTime, L"PeakHoldTime", 55, 6, L"", 7, 70},
        {L"Peak", Opacity, L"ConstantAlpha", 255, 20, L"不透明", 10, 128},
        {L"Peak", Channel, L"Channel", 3, 3, L"", 4, 4},
        {L"AnalogPeak", NeedleAttenuationSpeed, L"AttenuationSpeed Analyze", 100, 5, L"", 1, 181},
        {L"SpectrumBar", AnalyzeAttenuationSpeed, L"AttenuationSpeed Analyze", 5, 7, L"", 1, 18},
        {L"SpectrumBar", PeakHoldTime, L"PeakHoldTime", 28, 6, L"", 3, 15},
        {L"SpectrumBar", PeakHoldFallingSpeed, L"AttenuationSpeed Hold", 1, 3, L"", 4, 0},
        {L"SpectrumBar", L"周波数2 (x10Hz)", L"Frequency2", 44100, 4410, L"4410 (44.1KHz)", 4800, 48000},
        {L"Custom", PeakHoldFallingSpeed, L"SPB AttenuationSpeed Hold", 1, 7, L"", 4, 2},
        {L"Custom", FadeoutTime, L"DVU FadeoutTime", 0, 0, L"フェードアウトなし", 3, 5},
        {L"Spectrogram", L"範囲の始まり (x10Hz)", L"SamplingRange Begin", 69, 6, L"6 (60Hz)", 50, 500},
        {L"FlexibleBar", L"周波数 (x10Hz)", L"Frequency", 1000, 100, L"100 (1KHz)", 99, 990},
        {L"XYScope", SampleCount, L"SamplingDensity", 1, 5, L"", 1, 5},
        {L"XYScope", ColorPattern, L"ColorPattern", 2, 2, L"レインボー（角度）", 3, 3},
        {L"WaveScope", SweepTime, L"SweepTime", 25, 25, L"2.5秒", 6000, 6000},
        {L"Shape", Direction, L"GradationDir", 2, 1, L"水平", 0, 1},
        {L"Shape", BlinkSpeed, L"BlinkSpeed", 3, 7, L"", 10, 0},
        {L"VUScale", ScaleLineStep, L"ScaleLineStep", 2, 2, L"5", 3, 3},
        {L"Lyrics", ScrollTime, L"ScrollTime", 850, 9, L"0.9秒", 10, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueName);
        const auto set = NewSet(c.kind);
        // The value is written to the registry and reloaded, so the case also covers the value's
        // name and the loading. Saving and reading it back covers the other direction.
        KeyOf(*set).WriteInteger(c.valueName, c.stored);
        set->Reload();
        Page page{set.get()};
        EXPECT_EQ(page[c.caption].Value().AsInteger(), c.shown);
        EXPECT_EQ(page[c.caption].ValueText(), c.text);
        page[c.caption].SetValue(c.entered);
        set->SaveChanges();
        EXPECT_EQ(KeyOf(*set).ReadInteger(c.valueName), c.written);
    }
}

TEST_F(Controllers, CorrectATypedLevelAndShowWhatTheyStored) {
    // A positive entry counts as a level below zero, so 12 becomes -12 dB, and an entry out of
    // range goes to a limit. Range ends are rounded to tenths with ties to the even digit: -5.25
    // gives -5.2 and -5.35 gives -5.4. A -0.04 rounds to 0.0 and loses its sign. For a range end,
    // -40 already means minus infinity. An empty entry gives a default that depends on the row.
    const std::tuple<const wchar_t*, NameText, Variant, const wchar_t*> cases[] = {
        {L"Peak", Segment2Level, 12, L"-12dB"},
        {L"DigitalVU", Segment2Level, 99999, L"-80dB"},
        {L"AnalogVU", ZeroVU, 50, L"-20dBFS"},
        {L"AnalogVU", ZeroVU, {}, L"0dBFS"},
        {L"Custom", ZeroVU, 6.5, L"-6.5dBFS"},
        {L"Picture", ZeroVU, 99999, L"0dBFS"},
        {L"VUScale", ScaleRange, {}, L"1"},
        {L"FlexibleBar", RangeBegin, -5.25, L"-5.2dBFS"},
        {L"FlexibleBar", RangeBegin, -5.35, L"-5.4dBFS"},
        {L"FlexibleBar", RangeBegin, -0.04, L"0.0dBFS"},
        {L"FlexibleBar", RangeBegin, 99999, L"0.0dBFS"},
        {L"FlexibleBar", RangeBegin, {}, L"-∞"},
        {L"FlexibleBar", RangeEnd, -40, L"-∞"},
        {L"FlexibleBar", RangeEnd, -39.9, L"-39.9dBFS"},
    };
    for (const auto& [kind, caption, entry, text] : cases) {
        SCOPED_TRACE(kind);
        const auto set = NewSet(kind);
        Page page{set.get()};
        page[caption].SetValue(entry);
        // The row must show the corrected value at once, and a page built afresh must read the
        // same from the object.
        EXPECT_EQ(page[caption].ValueText(), text);
        EXPECT_EQ(Page{set.get()}[caption].ValueText(), text);
    }
}

TEST_F(Controllers, EnableRowsByTheChoiceAboveThem) {
    // A character for each choice from 0 up. Where the objects disagree, the row is as for 0.
    const std::tuple<const wchar_t*, ItemName, ItemName, std::string> cases[] = {
        {L"Peak", ColorPattern, PassageColor, "-+-"},
        {L"Peak", ColorPattern, Segment2Level, "+--"},
        {L"Peak", Transparency, Opacity, "-+-++"},
        {L"Peak", Transparency, TransparentColor, "--+++"},
        {L"SpectrumBar", PeakHoldType, PeakHoldTime, "-+++"},
        {L"SpectrumBar", PeakHoldType, PeakHoldFallingSpeed, "--+-"},
        {L"Spectrogram", ColorPattern, SpecifiedColor, "--++"},
        {L"Spectrogram", LimitFrequencyRange, L"範囲の終わり (x10Hz)", "-+"},
        {L"XYScope", ColorPattern, Locus2Color, "-+--"},
        {L"XYScope", ColorPattern, LuminanceOuter, "--++"},
        {L"WaveScope", OperatingMode, SweepTime, "-++"},
        {L"WaveScope", OperatingMode, FadeoutTime, "-+-"},
        {L"PianoRollGraph", ColorPattern, SpecifiedColor, "---+"},
        {L"PianoRollGraph", ThresholdType, ThresholdAverageTime, "+---"},
        {L"FlexibleBar", Source, VUSensitivity, "-+-"},
        {L"Picture", RotationMode, RotationBegin, "-+-+++++"},
        {L"Picture", RotationMode, RotationRange, "---+++++"},
        {L"Picture", RotationMode, Channel, "---+++--"},
        {L"Lyrics", TextSize, MinSize, "+-"},
    };
    for (const auto& [kind, choice, dependent, expected] : cases) {
        SCOPED_TRACE(kind + dependent.text);
        const auto set = NewSet(kind), other = NewSet(kind);
        Page page{set.get()};
        std::string states;
        for (std::size_t value = 0; value < expected.size(); ++value) {
            // The page stays the same through all choices, so the dependent row has to change its
            // state in place.
            page[choice].SetValue(value);
            states += page[dependent].IsEnabled() ? '+' : '-';
        }
        EXPECT_EQ(states, expected);
        // The first set is left at the last choice and the other gets the one before it, so they
        // disagree. For "-+-" that is 2 against 1: the row stays disabled as for choice 0,
        // although choice 1 alone would enable it.
        Page{other.get()}[choice].SetValue(expected.size() - 2);
        Page both{set.get(), other.get()};
        EXPECT_TRUE(both[choice].Value().IsEmpty());
        EXPECT_EQ(both[dependent].IsEnabled(), expected[0] == '+');
    }
}

TEST_F(Controllers, ShowThePartnerThatAChangeMovesAndLeaveEachObjectItsOwn) {
    const struct {
        const wchar_t* kind;
        ItemName low, high;
        // With high ends of 100 and 300, a low end of 200 pushes the first object's high end up to
        // 200 and leaves the second's at 300.
        int first, second, between;  // the two objects' high ends, and a low end that passes only the first
    } cases[] = {
        {L"Peak", MinWidth, MaxWidth, 100, 300, 200},
        {L"Peak", MinHeight, MaxHeight, 100, 300, 200},
        {L"Spectrogram", L"範囲の始まり (x10Hz)", L"範囲の終わり (x10Hz)", 1000, 3000, 2000},
        {L"PianoRollGraph", OctaveBegin, OctaveEnd, 6, 9, 8},
        {L"FlexibleBar", RangeBegin, RangeEnd, -30, -10, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low.text);
        const auto first = NewSet(c.kind), second = NewSet(c.kind);
        Page{first.get()}[c.high].SetValue(c.first);
        Page{second.get()}[c.high].SetValue(c.second);
        Page both{first.get(), second.get()};
        EXPECT_TRUE(both[c.high].Value().IsEmpty());
        both[c.low].SetValue(c.between);
        // The open page shows 300, the second object's high end, although the first now has 200.
        // The two fresh pages prove that the value shown was not written to both.
        EXPECT_EQ(both[c.high].Value().AsInteger(), c.second);
        EXPECT_EQ(Page{first.get()}[c.high].Value().AsInteger(), c.between);
        EXPECT_EQ(Page{second.get()}[c.high].Value().AsInteger(), c.second);
        // The other direction: a high end of 100 lies below both low ends of 200 and pulls them
        // down with it.
        both[c.high].SetValue(c.first);
        EXPECT_EQ(both[c.low].Value().AsInteger(), c.first);
    }
}

TEST_F(Controllers, ChangeOnlyTheirPartOfASetOrAPair) {
    TPeakVUGraphMeterProperty graphs[2];
    graphs[1].SetDisplayLevels(DisplayLevels::FromMask(3));
    // The row stands for one bit of the mask, here 2. Clearing it turns 3 into 1 and leaves 5 in
    // the other graph, so the remaining bits still differ between the two.
    Page{&graphs[0], &graphs[1]}[VUValue].SetValue(false);
    EXPECT_EQ(graphs[0].GetDisplayLevels().Mask(), 5);
    EXPECT_EQ(graphs[1].GetDisplayLevels().Mask(), 1);

    TUserPresetProperty presets[2];
    presets[1].SetSnapGrid({10, 30});
    // Only the width of the grid is replaced; the heights 10 and 30 stay with their presets.
    Page{&presets[0], &presets[1]}[SnapGridHorz].SetValue(15);
    EXPECT_EQ(presets[0].GetSnapGrid(), (Size{15, 10}));
    EXPECT_EQ(presets[1].GetSnapGrid(), (Size{15, 30}));
}

TEST_F(Controllers, OfferForMixedKindsOnlyWhatFitsThemAll) {
    const auto needle = NewSet(L"AnalogVU"), digital = NewSet(L"DigitalVU");
    // Rows that just one of the two kinds has are absent altogether, which is why Find is used
    // here and not only Shows.
    Page mixed{needle.get(), digital.get()};
    EXPECT_TRUE(mixed.Shows(ZeroVU) && mixed.Shows(SettingColor));
    EXPECT_FALSE(mixed.Find(Face) || mixed.Find(Channel) || mixed.Find(NeedleColor));

    Page single{needle.get()};
    // The list offers only the channels that this kind supports, so the stored values skip from 3
    // to 7 and cannot be taken from the position in the list.
    EXPECT_EQ(single[Channel].Data<TDropDownControlData>().Stored, (Strings{L"0", L"1", L"2", L"3", L"7"}));
    EXPECT_EQ(single[Face].Data<TDropDownControlData>().Stored, (Strings{L"RES:AVU_DEFAULT", L"RES:AVU_CLASSIC"}));

    // The swatch of the transparent colour follows the background. It is read anew on each call,
    // because edits to other rows change it.
    const auto swatch = [&] { return mixed[TransparentColor].Data<TColorBoxControlData>().DefaultColorColor; };
    // Only one object turns red, so the two have no background in common and the swatch has no
    // colour. Setting yellow through the page gives them one.
    needle->SetColor(ColorSlot::Background, kRed);
    mixed[ZeroVU].SetValue(-3);
    EXPECT_EQ(swatch(), kNoColor);
    mixed[BackgroundColor].SetValue(kYellow);
    EXPECT_EQ(swatch(), kYellow);
}

TEST_F(Controllers, ShowNoFontWhereTheObjectsDifferAndCanThenChooseTheBuiltInOne) {
    TVUScaleMeterProperty scales[2];
    scales[0].SetFontName(kBitmapFontName);
    scales[1].SetFontName(L"No Such Font");
    // A font that is not installed shows as empty text, just as two different fonts do below.
    EXPECT_EQ(Page{&scales[1]}[Font].ValueText(), L"");
    Page both{&scales[0], &scales[1]};
    TValueInfo& font = both[Font];
    EXPECT_EQ(font.ValueText(), L"");
    EXPECT_GT(font.Data<TDropDownControlData>().Items.size(), 1u);
    // Item 0 is the built-in font. Since the row shows nothing, choosing it must count as a change
    // and reach the second object too, although the first has it already.
    font.SetValue(font.Data<TDropDownControlData>().ValueOf(0));
    EXPECT_EQ(scales[1].GetFontName(), kBitmapFontName);
}

TEST_F(Controllers, ShowAndHideRowsAtOnce) {
    TSpectrumBarMeterProperty bars[2];
    bars[1].SetNumberOfPickupFrequency(12);
    Page bands{&bars[0], &bars[1]};
    // The bars differ in their number of frequencies, so not even the first frequency row is
    // shown. A common count of 15 brings up rows 1 to 15 on the same page.
    EXPECT_FALSE(bands.Shows(L"周波数1 (x10Hz)"));
    bands[PickupCount].SetValue(15);
    EXPECT_TRUE(bands.Shows(L"周波数15 (x10Hz)"));
    EXPECT_FALSE(bands.Shows(L"周波数16 (x10Hz)"));

    const auto spectrogram = NewSet(L"Spectrogram");
    Page colors{spectrogram.get()};
    EXPECT_FALSE(colors.Shows(ArbitraryColors) || colors.Shows(L"色16"));
    colors[ColorPattern].SetValue(IntensityPattern::Arbitrary);
    EXPECT_TRUE(colors.Shows(ArbitraryColors) && colors.Shows(L"色16"));

    const TempFolder folder;
    TPictureMeterProperty picture;
    Page slides{&picture};
    // A folder of pictures brings up the slide interval, while a single file or no picture hides
    // it. The page is reused, so the row must both appear and vanish again.
    const std::pair<std::wstring, bool> paths[] = {
        {folder.Path(), true}, {folder.Write(L"a.png", "x"), false}, {L"%\\none", true}, {L"", false}};
    for (const auto& [path, shown] : paths) {
        slides[Picture].SetValue(path);
        EXPECT_EQ(slides.Shows(SlideInterval), shown) << path;
        EXPECT_FALSE(slides.Shows(OmitSmallSize));
    }
}

TEST_F(Controllers, ListThePartsThatEveryFaceHas) {
    // A custom meter that lacks exactly one part. It claims peak and segment properties by its
    // interfaces, so a missing row can only come from the disabled item.
    struct Faced final : TCustomProperty, IPropPeakMeterProps, IPropSegmentWidthOrHeight {
        explicit Faced(DisabledItem lacking) : TCustomProperty(L"Faced", L"Faced"), lacking(lacking) {}
        DisabledItems GetDisabledItems() const override { return {lacking}; }
        DisabledItem lacking;
    };
    Faced bars(DisabledItem::PeakNeedles), needles(DisabledItem::PeakBars);
    EXPECT_EQ(Page{&bars}.VisibleCaptions(),
              Captions({SegmentThickness, CaptionText::Peak, CaptionText::SegmentType, DisplayType, PeakHoldTime}));
    // One object lacks the needles and the other the bars, so no peak part is common to both. Only
    // the thickness remains, as it depends on neither.
    EXPECT_EQ((Page{&bars, &needles}.VisibleCaptions()), Captions({SegmentThickness}));
}

TEST_F(Controllers, FollowWhatTheObjectChangesByItself) {
    TXYScopeMeterProperty scope;
    Page page{&scope};
    // The enum needs its namespace here, because the fixture brings in a caption of the same name.
    page[AspectRatio].SetValue(sorvex::AspectRatio::Free);
    page[ShowScale].SetValue(true);
    // Rotation forces an equal aspect ratio and turns the scale off; turning the scale on ends the
    // rotation. The object does this itself, and rows that were not touched must show it.
    page[Rotation45Degree].SetValue(true);
    EXPECT_TRUE(page[AspectRatio].Value() == sorvex::AspectRatio::Equal && page[ShowScale].Value() == false);
    page[ShowScale].SetValue(true);
    EXPECT_TRUE(page[Rotation45Degree].Value() == false);

    TOtherEffectMeterProperty effects[2];
    effects[0].SetVizEffectCLSID(L"{A}");
    for (auto& effect : effects) effect.SetVizEffectPreset(3);
    Page both{&effects[0], &effects[1]};
    // The first object already has this effect, but choosing it still resets its preset from 3 to
    // 0. Both objects then agree, and the preset row shows 0.
    both[Effect].SetValue(L"{A}");
    EXPECT_TRUE(both[Preset].Value() == 0);
    EXPECT_EQ(effects[0].GetVizEffectPreset(), 0);
    EXPECT_EQ(effects[1].GetVizEffectCLSID(), L"{A}");
}

}  // namespace
}  // namespace sorvex::test
