/*
 * Connects a custom face to its program: each draw gathers one set of readings, lets the program
 * recolour the palette, then has the face painted and the needles drawn on it. State between
 * frames is left to the program. The rest builds the menu, where the entries for peak, VU,
 * spectrum and times depend on the parts that the face has.
 */
#include "meters/other/custom/MeterCustom.h"

#include "meters/common/FaceMenus.h"

namespace sorvex {
namespace {

using P = TCustomMeterProperty;

// Whether the face has the part that those rows of the editor are for.
bool FaceUses(const P& settings, DisabledItem part) {
    // The settings list what the face lacks, hence the negation.
    return !settings.GetDisabledItems().Has(part);
}

void AddLightingMenu(Menu& menu, NameText caption, const MenuValue<int>& lighting, bool enabled) {
    AddChoiceMenu(menu, caption, lighting, {ValueText::LightingSimple, ValueText::LightingCumulative}, enabled);
}

void AddPeakMenu(Menu& menu, P& settings) {
    const bool bars = FaceUses(settings, DisabledItem::PeakBars);
    const bool needles = FaceUses(settings, DisabledItem::PeakNeedles);
    // Either part is enough for the sub-menu; the two items inside then go by their own part.
    Menu& peak = menu.AddSubMenu(TSTR::Caption(CaptionText::Peak), bars || needles);
    AddLightingMenu(peak, NameText::Style, Stored(settings, &P::GetPEAKDisplayType, &P::SetPEAKDisplayType), bars);
    peak.AddSeparator();
    AddNeedleThicknessMenu(peak, Stored(settings, &P::GetAPKNeedleThickness, &P::SetAPKNeedleThickness), needles);
}

void AddVUMenu(Menu& menu, P& settings) {
    // Sensitivity and zero VU depend on this condition alone, while display type and thickness
    // have narrower ones of their own.
    Menu& vu = menu.AddSubMenu(TSTR::Caption(CaptionText::VUMeterGroup), FaceUses(settings, DisabledItem::SharedVU));
    AddVUSensitivityMenu(vu, settings);
    AddZeroVUMenu(vu, settings);
    vu.AddSeparator();
    AddLightingMenu(vu, NameText::DisplayType, Stored(settings, &P::GetDVUDisplayType, &P::SetDVUDisplayType),
                    FaceUses(settings, DisabledItem::DigitalVU));
    vu.AddSeparator();
    AddNeedleThicknessMenu(vu, Stored(settings, &P::GetAVUNeedleThickness, &P::SetAVUNeedleThickness),
                           FaceUses(settings, DisabledItem::VUNeedles));
}

void AddSpectrumMenu(Menu& menu, P& settings) {
    Menu& spectrum =
        menu.AddSubMenu(TSTR::Caption(CaptionText::SpectrumBarGroup), FaceUses(settings, DisabledItem::SpectrumBars));
    AddSpectrumLightingMenu(spectrum, Stored(settings, &P::GetSPBDisplayType, &P::SetSPBDisplayType));
    spectrum.AddSeparator();
    AddSpectrumHoldMenu(spectrum, Stored(settings, &P::GetSPBPeakHoldType, &P::SetSPBPeakHoldType));
}

void AddTimeMenus(Menu& menu, P& settings) {
    Menu& playing =
        menu.AddSubMenu(TSTR::Caption(CaptionText::PlayingTimeDisplay), FaceUses(settings, DisabledItem::PlayingTime));
    AddChoiceMenu(playing, NameText::DisplayType, Stored(settings, &P::GetPlay7SegMode, &P::SetPlay7SegMode),
                  {ValueText::ElapsedTime, ValueText::RemainingTime});
    Menu& elapsed =
        menu.AddSubMenu(TSTR::Caption(CaptionText::ElapsedTimeDisplay), FaceUses(settings, DisabledItem::ElapsedTime));
    AddChoiceMenu(elapsed, NameText::DisplayType, Stored(settings, &P::GetElapse7SegMode, &P::SetElapse7SegMode),
                  {ValueText::ElapsedThisRun, ValueText::ElapsedInTotal});
}

}  // namespace

TMeterCustom::TMeterCustom(MeterSetup setup)
    : FaceMeter(std::move(setup),
                {.sizeName = L"CTFSize({})", .smallest = {1, 1}, .withoutFace = {}, .reportsErrors = true}) {}

TMeterCustom::~TMeterCustom() {
    // An exception that left a destructor would end the program, so the deletion runs inside
    // Attempt.
    Attempt([this] { TSorvexInformation::DeleteSharedValue(SizeValueName()); });
}

bool TMeterCustom::GetShowFrame() const {
    // HasFace comes first so that the face's functions are asked about only while there is a face.
    // Either flag then hides the frame, even where the base class would show it.
    return HasFace() && FaceMeter::GetShowFrame() && !Settings().FaceHas(CustomFaceFunction::FrameHidden) &&
           !Settings().FaceHas(CustomFaceFunction::NoFrame);
}

void TMeterCustom::DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) {
    // One set for lamps and needles, so both show the same moment. It refers to levels and must
    // not outlive the call.
    const custom::Readings readings(levels, Settings(), program_->ReadTimes());
    // Has to precede the painting, because the lamps are palette entries of the face.
    program_->Recolor(readings);
    PaintFace(channel, [&](const Channel& onFace) { program_->DrawNeedles(onFace, readings); });
}

void TMeterCustom::AddMenuItems(Menu& menu) {
    P& settings = Settings();
    AddFaceMenu(menu, settings);
    AddPeakMenu(menu, settings);
    AddVUMenu(menu, settings);
    AddSpectrumMenu(menu, settings);
    AddTimeMenus(menu, settings);
    AddFaceOptionItems(menu, settings);
}

}  // namespace sorvex
