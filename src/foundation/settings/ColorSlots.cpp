/*
 * Holds the colours of a settings object and turns stored values into ones to draw with. The
 * constructor makes one Setting for each entry of the slot list, in the same order, so an index
 * found in entries_ is valid for colors_ too. GetColor builds on GetStoredColor and replaces the
 * special values by real colours.
 */
#include "foundation/settings/ColorSlots.h"

#include <algorithm>
#include <array>

namespace sorvex {
namespace {

// The rows follow the order of ColorSlot, whose value is the index: Peak is 7 and stands in row 7.
// A new slot needs its row at the same position and a higher kColorSlotCount. The names become
// part of the stored value names, so renaming one loses track of colours already saved.
constexpr std::array<TColorsPropInfo, kColorSlotCount> kSlots{{
    {L"Foreground", 0xC0C0C0},
    {L"LuminescentLine", 0x00FF39},
    {L"Locus", 0x00FF39},
    {L"WhiteKey", 0xFFFFFF},
    {L"BlackKey", 0x000000},
    {L"LightWhiteKey", 0x0000FF},
    {L"LightBlackKey", 0x0000FF},
    {L"Peak", 0xFF6941},
    {L"VU", 0x00FF39},
    {L"Background", 0x000000},
    {L"Segment1", 0x00FF39},
    {L"Segment2", 0x0039FF},
    {L"Level1", 0xFF7777},
    {L"PlayState1", 0xFFFFFF},
    {L"PlayState2", 0x0000FF},
    {L"PlayState3", 0x404040},
    {L"PlayState4", 0x000040},
    {L"PeakHold", 0x005A00},
    {L"Needle", 0x00FF39},
    {L"PeakHoldNeedle", 0x00FFFF},
    {L"GraphBkGnd1", 0x505050},
    {L"GraphBkGnd2", 0x3C3C3C},
    {L"Custom1", 0x000000},
    {L"Custom2", 0x000000},
    {L"Custom3", 0x000000},
    {L"Custom4", 0x000000},
    {L"Custom5", 0x000000},
    {L"Custom6", 0x000000},
    {L"Active", 0x0A3BDB},
    {L"ActiveRow", 0x00D7FF},
    {L"Inactive", 0xFFFFFF},
    {L"SnapGrid", 0xFF0000},
    {L"SnapSide", 0x0000FF},
    {L"Grid", 0x505050},
    {L"Scale", 0xC0C0C0},
    {L"Setting", 0x00FFFF},
    {L"GradBegin", 0x00FF39},
    {L"GradEnd", 0x0039FF},
    {L"StringDecoration", 0x000000},
    {L"Paint", 0x00FFFF},
}};

}  // namespace

const TColorsPropInfo& GetColorSlotInfo(ColorSlot slot) {
    // A value outside the table makes at() throw std::out_of_range.
    return kSlots.at(static_cast<std::size_t>(slot));
}

TColorsMeterPropertyHelper::TColorsMeterPropertyHelper(ColorSlotList entries) : entries_(std::move(entries)) {
    // Reads the member, since the parameter has been moved from. The deque leaves its elements in
    // place as it grows. The value for Peak is named "Color Peak".
    for (const ColorSlotEntry& entry : entries_) {
        colors_.emplace_back(*this, Format(L"Color {}", GetColorSlotInfo(entry.slot).name), entry.initial);
    }
}

Color TColorsMeterPropertyHelper::GetStoredColor(ColorSlot slot) const {
    const std::size_t index = IndexOfSlot(slot);
    return index < colors_.size() ? *colors_[index] : kNoColor;
}

Color TColorsMeterPropertyHelper::GetColor(ColorSlot slot) const {
    switch (const Color stored = GetStoredColor(slot)) {
        case kRainbowColor: return GetRainbowColor(2, 0);
        // Virtual, so a derived class can replace the table's default.
        case kDefaultColor: return GetDefaultColor(slot);
        // Callers that must tell no colour from black use GetStoredColor.
        case kNoColor: return kBlack;
        default: return stored;
    }
}

void TColorsMeterPropertyHelper::SetColor(ColorSlot slot, Color color) {
    // For a slot that is not in the list the index equals the size, and the call does nothing.
    if (const std::size_t index = IndexOfSlot(slot); index < colors_.size()) colors_[index].Set(color);
}

ColorSlotSet TColorsMeterPropertyHelper::GetColorSet() const {
    ColorSlotSet slots;
    for (const ColorSlotEntry& entry : entries_) slots.Set(entry.slot);
    return slots;
}

ColorChoices TColorsMeterPropertyHelper::GetColorFlag(ColorSlot slot) const {
    const std::size_t index = IndexOfSlot(slot);
    return index < entries_.size() ? entries_[index].choices : ColorChoices{};
}

std::size_t TColorsMeterPropertyHelper::IndexOfSlot(ColorSlot slot) const {
    // If a slot is listed twice, the first entry counts.
    return static_cast<std::size_t>(std::ranges::find(entries_, slot, &ColorSlotEntry::slot) - entries_.begin());
}

}  // namespace sorvex
