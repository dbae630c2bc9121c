/*
 * Lets the user type or step a decibel level per peak segment, and keeps the levels rising from
 * box to box. A key or the loss of focus reads the box through Entry, WithSegmentLevel moves the
 * neighbours, and WriteLevels keeps the result, shows it and applies it to the selected objects.
 * typed_ says that the focused box holds text newer than levels_; ShowLevels rewrites the boxes
 * and clears it. Segment 0 stands for minus infinity: its box is disabled and its level is never
 * written.
 */
#include "editor/pages/PeakLevelsFrame.h"

#include "platform/NumberText.h"

namespace sorvex {
namespace {

using ui::Scaled;

constexpr Extended kLowestLevel = -40;
// Reaches up to 40 although levels end at 0, because a positive entry is taken as its negative.
constexpr NumberLimits kEntryLimits{-40, 40};

// At 96 dots per inch.
constexpr Size kContent{572, 80};
constexpr int kMargin = 8;
constexpr int kBoxPitch = 34;
constexpr int kBoxTop = 34;
constexpr Size kBox{32, 20};

Rect ScaledRect(Point origin, Size size) {
    return Rect::At({Scaled(origin.x), Scaled(origin.y)}, Scaled(size));
}

Rect BoxRect(int segment) {
    return ScaledRect({kMargin + segment * kBoxPitch, kBoxTop}, kBox);
}

// A level is never positive, so its sign need not be typed.
Extended LevelOfEntry(Extended entry) {
    // 12 and -12 both give -12; anything beyond 40 either way gives -40.
    return std::max(-std::abs(entry), kLowestLevel);
}

}  // namespace

// Walks outward from the segment and moves just those neighbours that break the order. With
// segments 1 to 4 at -30, -20, -15 and -10, setting segment 3 to -25 pushes segment 2 to -26 and
// leaves the others. Setting it to -10 instead pushes segment 4 to -9. Segment 0 is not moved, and
// a segment out of range throws.
PeakLevels WithSegmentLevel(PeakLevels levels, int segment, Extended db) {
    levels.at(segment) = db;
    for (int i = segment - 1; i >= 1; --i) {
        if (levels[i] >= levels[i + 1]) levels[i] = std::max(levels[i + 1] - 1, kLowestLevel);
    }
    for (int i = segment + 1; i < kPeakSegmentCount; ++i) {
        if (levels[i] <= levels[i - 1]) levels[i] = std::min<Extended>(levels[i - 1] + 1, 0);
    }
    return levels;
}

TfrPropLevelSetting::TfrPropLevelSetting(const FrameSite& site, const Selected<IPropPeakSegmentLevels>& objects)
    : TfrBase(site, TSTR::Caption(CaptionText::LevelSettings)),
      objects_(objects),
      scroller_(*this, Scaled(kContent.width)),
      help_(scroller_.Content(), TSTR::Etc(EtcText::PeakLevelsHelp)) {
    help_.SetBounds(ScaledRect({kMargin, 1}, {kContent.width - 2 * kMargin, kBoxTop - 2}));
    for (int segment = 0; segment < kPeakSegmentCount; ++segment) AddBox(segment);
    ShowLevels();

    defaults_.emplace(scroller_.Content(), TSTR::Caption(CaptionText::Default));
    const int buttonLeft = kMargin + kPeakSegmentCount * kBoxPitch + 2;
    defaults_->SetBounds(ScaledRect({buttonLeft, kBoxTop - 1}, {kContent.width - buttonLeft - 2, kBox.height + 2}));
    defaults_->onClick = [this] { WriteLevels(kDefaultPeakSegments); };
    defaults_->onFocus = [this] { scroller_.Reveal(Scaled(kContent.width), Scaled(kContent.width)); };

    // Its positions lie between the boxes.
    hold_.emplace(scroller_.Content(), TBS_NOTICKS | TBS_TOP | TBS_ENABLESELRANGE);
    hold_->SetBounds(ScaledRect({0, kBoxTop + kBox.height + 2}, {kPeakSegmentCount * kBoxPitch + 2 * kMargin, 22}));
    hold_->SetThumbLength(Scaled(14));
    // One more position than there are segments, so that none or all of them can be marked.
    hold_->SetRange(0, kPeakSegmentCount);
    hold_->SetSteps(1, 1);
    // Where the objects differ, the merged value is nothing and reads as 0. The position is set
    // before onChange is connected, so showing it writes nothing.
    hold_->SetPosition(objects.Merge(&IPropPeakSegmentLevels::GetInvalidateHold).AsInteger());
    hold_->Highlight(0, hold_->Position());
    hold_->onChange = [this] {
        hold_->Highlight(0, hold_->Position());
        objects_.Apply(&IPropPeakSegmentLevels::SetInvalidateHold, static_cast<std::uint8_t>(hold_->Position()));
    };
}

int TfrPropLevelSetting::PreferredHeight(int width) const {
    // On a page too narrow for the content, the horizontal scroll bar needs height of its own.
    const bool scrolls = width - FrameExtent().width < Scaled(kContent.width);
    return FrameExtent().height + Scaled(kContent.height) + (scrolls ? GetSystemMetrics(SM_CYHSCROLL) : 0);
}

void TfrPropLevelSetting::AddBox(int segment) {
    TNumericalEdit& box = boxes_.emplace_back(scroller_.Content(), ES_AUTOHSCROLL | ES_CENTER);
    box.SetBounds(BoxRect(segment));
    box.SetMargins(0);
    // This box gets no handlers. It exists so that boxes_ can be indexed by segment.
    if (segment == 0) {
        box.SetText(L"-∞");
        return box.Enable(false);
    }
    // Differing objects merge to nothing, so 0 stands in the box as a placeholder.
    levels_[segment] = kEntryLimits.Apply(objects_.Merge(&IPropPeakSegmentLevels::GetSegment, segment).AsFloat());
    box.SetNumerical(kEntryLimits);
    box.SetMaxLength(5);
    box.ClaimKeys({VK_RETURN});
    box.onKey = [this, segment](UINT key) { return HandleKey(segment, key); };
    box.onChange = [this] { typed_ = true; };
    // Reveals the box to the left as well, which exists because segment is at least 1 here.
    box.onFocus = [this, segment] { scroller_.Reveal(BoxRect(segment - 1).left, BoxRect(segment).right); };
    box.onBlur = [this, segment](HWND) { Leave(segment); };
}

Handling TfrPropLevelSetting::HandleKey(int segment, UINT key) {
    if (key != VK_RETURN && StepOfKey(key) == 0) return Handling::PassedOn;
    // Text that is no number counts as 0. Unlike leaving the box, Enter and the step keys write
    // even if nothing was typed.
    const Extended entry = Entry(segment).value_or(0);
    const Extended level =
        key == VK_RETURN ? LevelOfEntry(entry) : EnsureRangeFloat(entry + StepOfKey(key), kLowestLevel, 0);
    WriteLevels(WithSegmentLevel(levels_, segment, level));
    boxes_[segment].SelectAll();
    return Handling::Taken;
}

// Merely passing through a box must not write: where the objects differ, the boxes hold placeholders.
void TfrPropLevelSetting::Leave(int segment) {
    const std::optional<Extended> entry = Entry(segment);
    if (typed_ && entry) return WriteLevels(WithSegmentLevel(levels_, segment, LevelOfEntry(*entry)));
    // Puts the last level back over text that could not be read.
    ShowLevels();
}

std::optional<Extended> TfrPropLevelSetting::Entry(int segment) const {
    // typed_ belongs to the focused box, so `segment` must be that box while it is set.
    if (typed_) return boxes_[segment].Value();
    return levels_[segment];
}

void TfrPropLevelSetting::ShowLevels() {
    for (int segment = 1; segment < kPeakSegmentCount; ++segment) {
        boxes_[segment].SetText(WithDecimalPoint(FormatNumber(L"0.#", levels_[segment])));
    }
    // Cleared last, since setting the texts above can itself raise onChange, which sets it.
    typed_ = false;
}

void TfrPropLevelSetting::WriteLevels(const PeakLevels& levels) {
    levels_ = levels;
    ShowLevels();
    for (int segment = 1; segment < kPeakSegmentCount; ++segment) {
        // Segments are written one after another, so until the loop ends an object holds a mix of
        // old and new levels.
        objects_.Apply(&IPropPeakSegmentLevels::SetSegment, segment, levels_[segment]);
    }
}

}  // namespace sorvex
