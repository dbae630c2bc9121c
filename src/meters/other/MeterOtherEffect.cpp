/*
 * Hosts another installed visualization through its IWMPEffects interface. ApplyProperty compares
 * the settings with the live effect, replaces it when the class id differs, then selects the
 * preset and passes on the media details. Frames, media changes and preset choices reach the
 * effect through CallEffect, and a failure there reports the error, drops the effect and asks for
 * a new layout.
 */
#include "meters/other/MeterOtherEffect.h"

#include "engine/shell/InstalledEffects.h"
#include "foundation/SorvexInformation.h"
#include "meters/common/MeterMenus.h"
#include "platform/ForeignCode.h"

namespace sorvex {
namespace {

bool TryForeign(const auto& body) {
    return Attempt([&] { CallForeignCode(body); }, TSorvexInformation::ReportError);
}

}  // namespace

// Does nothing without an effect, so callers need no check of their own. After a failure classId_
// keeps its value, so the next ApplyProperty with the same id does not create the effect again.
void TMeterOtherEffect::CallEffect(const auto& call) {
    if (!effect_ || TryForeign([&] { call(*effect_.Get()); })) return;
    ReleaseEffect();
    InvalidateLayout();
}

void TMeterOtherEffect::ApplyProperty() {
    const std::wstring& classId = Settings().GetVizEffectCLSID();
    const int preset = Settings().GetVizEffectPreset();
    const bool wanted = !classId.empty() && preset >= 0;
    if (!wanted || classId != classId_) {
        ReleaseEffect();
        classId_.clear();
        // No wanted preset is negative, so -1 makes the block below select the preset and send the
        // media details to a new effect.
        preset_ = -1;
        if (wanted) CreateEffect();
    }
    if (effect_ && preset != preset_) {
        SelectPreset(preset);
        MediaChanged();
    }
}

void TMeterOtherEffect::MediaChanged() {
    const Bstr title(TMediaInformation::GetTitle());
    CallEffect([&](IWMPEffects& effect) {
        effect.MediaInfo(TMediaInformation::GetChannels(), TMediaInformation::GetSampleRate(), title.Get());
    });
}

void TMeterOtherEffect::DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) {
    // Whatever the effect does to the context, the block or the rectangle stays with it.
    const SavedDC saved(channel.canvas.Handle());
    TimedLevel block = *levels.TimedLevelPtr;
    RECT rect = channel.rect.Native();
    CallEffect([&](IWMPEffects& effect) { effect.Render(&block, channel.canvas.Handle(), &rect); });
}

void TMeterOtherEffect::AddMenuItems(Menu& menu) {
    Menu& effects = menu.AddSubMenu(TSTR::Name(NameText::Effect));
    for (const CaptionedValue& installed : ListInstalledEffects()) {
        effects.AddRadio(EscapeMnemonics(installed.caption), EqualsIgnoreCase(installed.value, classId_),
                         [&settings = Settings(), classId = installed.value] {
                             settings.SetVizEffectCLSID(classId);
                             // SetVizEffectCLSID resets the preset only when Store returns true,
                             // so this also takes the current effect back to its first preset.
                             settings.SetVizEffectPreset(0);
                             settings.SaveChanges();
                         });
    }

    const Strings titles = effect_ ? ListEffectPresets(classId_) : Strings();
    Menu& presets = menu.AddSubMenu(TSTR::Name(NameText::Preset), !titles.empty());
    for (int i = 0; i < std::ssize(titles); ++i) {
        presets.AddRadio(EscapeMnemonics(titles[i]), i == preset_, [this, i] {
            // preset_ is set before the setting, so an ApplyProperty that follows finds them equal
            // and does not select twice.
            SelectPreset(i);
            Settings().SetVizEffectPreset(i);
            Settings().SaveChanges();
        });
    }
    AddOptionItems(menu, Settings(), {Option::ChangeBG2PBG, Option::ShowFrame});
}

void TMeterOtherEffect::CreateEffect() {
    const std::wstring& classId = Settings().GetVizEffectCLSID();
    TryForeign([&] {
        CLSID id;
        ThrowIfFailed(CLSIDFromString(classId.c_str(), &id), classId);
        // This effect could host itself without end.
        if (id != CLSID_VizSorvex) effect_ = CreateInstalledEffect(classId);
    });
    if (effect_) classId_ = classId;
}

void TMeterOtherEffect::ReleaseEffect() {
    // Not through CallEffect, which calls this method itself when a call fails.
    TryForeign([this] { effect_.Reset(); });
}

void TMeterOtherEffect::SelectPreset(int index) {
    preset_ = index;
    CallEffect([index](IWMPEffects& effect) { effect.SetCurrentPreset(index); });
}

}  // namespace sorvex
