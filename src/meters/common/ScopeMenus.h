/*
 * Builds menu items for settings that several scopes and graphs share. Each template joins a
 * getter and a setter of the settings class through Stored and hands the pair to a choice, toggle
 * or step helper. Settings is unconstrained, so a class needs only the accessors named by the
 * templates that are used with it.
 */
#pragma once

// The menu items that scopes and graphs have in common.

#include "meters/common/Emphasis.h"
#include "meters/common/MeterMenus.h"

namespace sorvex {

template <class Settings>
void AddIntensityPatternMenu(Menu& menu, Settings& settings) {
    AddChoiceMenu(menu, NameText::ColorPattern,
                  Stored(settings, &Settings::GetColorPattern, &Settings::SetColorPattern),
                  {ValueText::PatternStandard, ValueText::PatternArbitrary, ValueText::PatternSpecifiedToBackground,
                   ValueText::PatternWhiteToSpecifiedToBackground});
}

template <class Settings>
void AddRangeLimitItem(Menu& menu, Settings& settings) {
    AddToggleItem(menu, NameText::LimitFrequencyRange,
                  Stored(settings, &Settings::GetLimitationSamplingRange, &Settings::SetLimitationSamplingRange));
}

template <class Settings>
void AddAxisTypeMenu(Menu& menu, Settings& settings) {
    // The axis is offered as a choice between two named kinds, although its accessors speak only
    // of the logarithmic one.
    AddChoiceMenu(menu, NameText::AxisType, Stored(settings, &Settings::GetLogAxis, &Settings::SetLogAxis),
                  {ValueText::LinearAxis, ValueText::LogarithmicAxis});
}

template <class Settings>
void AddScrollDirectionMenu(Menu& menu, Settings& settings) {
    // HistoryGraph::LayOut derives the column for new values from this direction, while Step reads
    // the direction afresh to scroll. A change therefore has to bring a new layout before the next
    // step, or lines would be drawn at the wrong edge.
    AddChoiceMenu(menu, NameText::ScrollDirection,
                  Stored(settings, &Settings::GetScrollDirection, &Settings::SetScrollDirection),
                  {ValueText::ScrollLeftToRight, ValueText::ScrollRightToLeft});
}

template <class Settings>
void AddWaveProcessingMenu(Menu& menu, Settings& settings) {
    AddChoiceMenu(menu, NameText::WaveProcessing,
                  Stored(settings, &Settings::GetWaveProcessing, &Settings::SetWaveProcessing),
                  {ValueText::WaveStandard, ValueText::WaveDifferential});
}

template <class Settings>
void AddSharpnessMenu(Menu& menu, Settings& settings) {
    AddStepMenu(menu, NameText::Sharpness, Stored(settings, &Settings::GetSharpness, &Settings::SetSharpness),
                kMinSharpness, kMaxSharpness);
}

template <class Settings>
void AddEmphasisMenu(Menu& menu, Settings& settings) {
    AddStepMenu(menu, NameText::Emphasis, Stored(settings, &Settings::GetEmphasis, &Settings::SetEmphasis), 0,
                kMaxEmphasis);
}

template <class Settings>
void AddLabelFontMenu(Menu& menu, Settings& settings) {
    // In a history graph this font also decides the width kept free for labels, and so where the
    // plot begins.
    AddChoiceMenu(menu, NameText::FontSize,
                  Stored(settings, &Settings::GetInplantFontType, &Settings::SetInplantFontType),
                  {ValueText::FontSmall, ValueText::FontLarge});
}

}  // namespace sorvex
