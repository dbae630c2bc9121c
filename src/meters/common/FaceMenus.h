#pragma once

// The menu items of the kinds that draw on a face.

#include "meters/common/FaceAspects.h"
#include "meters/common/MeterMenus.h"

namespace sorvex {

void AddFaceMenu(Menu& menu, FaceKind kind, const MenuValue<std::wstring>& face);

template <std::derived_from<IPropFaceFile> Settings>
void AddFaceMenu(Menu& menu, Settings& settings) {
    AddFaceMenu(menu, settings.GetFaceKind(), Stored(settings, &Settings::GetFace, &Settings::SetFace));
}

// The background and the frame, each disabled when the face rules it out.
void AddFaceOptionItems(Menu& menu, THasBoolValueMeterProperty& settings);

void AddNeedleThicknessMenu(Menu& menu, const MenuValue<int>& thickness, bool enabled = true);
void AddSpectrumLightingMenu(Menu& menu, const MenuValue<int>& lighting);
void AddSpectrumHoldMenu(Menu& menu, const MenuValue<int>& holdType);

}  // namespace sorvex
