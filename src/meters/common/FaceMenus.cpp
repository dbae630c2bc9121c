/*
 * Adds the menu items through which a user picks a face and the options that depend on it. The
 * face list and the disabled states are read at the moment of the call, so a menu must be built
 * again to show a later change. The needle, lighting and hold menus each offer a fixed list of
 * choices.
 */
#include "meters/common/FaceMenus.h"

namespace sorvex {

void AddFaceMenu(Menu& menu, FaceKind kind, const MenuValue<std::wstring>& face) {
    constexpr int kFacesPerColumn = 30;
    Menu& faces = menu.AddSubMenu(TSTR::Name(NameText::Face));
    int index = 0;
    for (const auto& [caption, name] : TFaceControl::GetFaceList(kind)) {
        // Escaping keeps an ampersand in a caption from marking a shortcut key. Columns start at
        // items 30, 60 and so on; without the test for index > 0, item 0 would start one too.
        AddRadioMenuItem(faces, EscapeMnemonics(caption), face, name).startsColumn =
            index > 0 && index % kFacesPerColumn == 0;
        ++index;
    }
}

void AddFaceOptionItems(Menu& menu, THasBoolValueMeterProperty& settings) {
    const DisabledItems disabled = settings.GetDisabledItems();
    AddOptionItem(menu, settings, Option::ChangeBG2PBG).enabled = !disabled.Has(DisabledItem::ChangeBG2PBG);
    AddOptionItem(menu, settings, Option::ShowFrame).enabled = !disabled.Has(DisabledItem::ShowFrame);
}

void AddNeedleThicknessMenu(Menu& menu, const MenuValue<int>& thickness, bool enabled) {
    AddChoiceMenu(menu, NameText::NeedleThickness, thickness,
                  {ValueText::NeedleThin, ValueText::NeedleNormal, ValueText::NeedleThick}, enabled);
}

void AddSpectrumLightingMenu(Menu& menu, const MenuValue<int>& lighting) {
    AddChoiceMenu(menu, NameText::DisplayType, lighting,
                  {ValueText::LightingSimple, ValueText::LightingCumulative, ValueText::LightingTransparent});
}

void AddSpectrumHoldMenu(Menu& menu, const MenuValue<int>& holdType) {
    AddChoiceMenu(menu, NameText::PeakHoldType, holdType,
                  {ValueText::HoldNone, ValueText::HoldFixed, ValueText::HoldThenFall, ValueText::HoldFadeOut});
}

}  // namespace sorvex
