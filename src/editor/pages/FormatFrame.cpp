/*
 * Shows the information format of a single selected object in a memo and applies the memo's text
 * to all selected objects when it changes.
 */
#include "editor/pages/FormatFrame.h"

namespace sorvex {
namespace {

// Outlives the frame, so a height once chosen also holds for the next selection.
constinit std::optional<int> chosenHeight;

}  // namespace

TfrFormatSettingFR::TfrFormatSettingFR(const FrameSite& site, const Selected<IPropInformationStringFormat>& objects)
    : TfrBase(site, TSTR::Caption(CaptionText::ContentsToDisplay)) {
    // Filled before onChange is connected, so that showing the format does not write it back.
    if (objects.Count() == 1) memo_.SetText(objects.First().GetFormat());
    memo_.onChange = [this, objects] { objects.Apply(&IPropInformationStringFormat::SetFormat, memo_.Text()); };
}

int TfrFormatSettingFR::PreferredHeight(int) const {
    return chosenHeight.value_or(ui::Scaled(112));
}

void TfrFormatSettingFR::SetPreferredHeight(int height) {
    chosenHeight = std::max(height, ui::Scaled(70));
}

}  // namespace sorvex
