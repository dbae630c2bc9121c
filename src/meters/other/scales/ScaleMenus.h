/*
 * Declares menu builders that write into a menu supplied by the caller and edit the settings
 * object passed with it. The level-only builder takes the narrower settings type, so it can't be
 * called for a scale without VU modes.
 */
#pragma once

// The menu items that several scales have.

#include "meters/common/MeterMenus.h"
#include "meters/other/scales/ScaleMeterProperty.h"

namespace sorvex {

void AddScaleLineStepMenu(Menu& menu, ScaleMeterProperty& settings);
void AddRestrictionSpeedMenu(Menu& menu, ScaleMeterProperty& settings);
// Every on/off option that the kind supports.
void AddScaleOptionItems(Menu& menu, ScaleMeterProperty& settings);
void AddVUScaleModeMenu(Menu& menu, LevelScaleMeterProperty& settings);

// A template because it reaches the accessors through the concrete settings class.
template <std::derived_from<IPropScaleHorzAlignment> Settings>
void AddScaleAlignmentMenu(Menu& menu, Settings& settings) {
    AddChoiceMenu(menu, NameText::ScalePlacement,
                  Stored(settings, &Settings::GetScaleAlignmentHorz, &Settings::SetScaleAlignmentHorz),
                  {ValueText::ScaleCenter, ValueText::ScaleLeft, ValueText::ScaleRight, ValueText::ScaleLeftAndRight});
}

}  // namespace sorvex
