#pragma once

#include <array>
#include <optional>
#include <string>

#include "meters/common/Emphasis.h"
#include "meters/common/Scrolling.h"
#include "meters/common/StandardMeter.h"
#include "meters/level/PianoKeyboard.h"
#include "meters/level/PianoNotes.h"

namespace sorvex {

struct PianoRollRenderData {
    PianoKeyboard keyboard;
    std::array<Color, kNoteCount> keyColors{};  // as last painted
    Rect roll;                                  // the notes' rows
    ChannelMode mode{};
    std::wstring thresholdName;
    NoteThreshold threshold;
    StampStepper stepper;
    int stepsSinceLine = 0;
};

// A keyboard whose keys light with the notes that sound, and a roll of those notes that scrolls away from it.
class TMeterPianoRollGraph final : public StandardMeter<TPianoRollGraphMeterProperty, PianoRollRenderData> {
public:
    using StandardMeter::StandardMeter;
    ~TMeterPianoRollGraph() override;

    Size AdjustSize(Size requested) const override;
    // What the frame adds to the keyboard's height.
    int GetFrameHeight() const { return 2 * GetFrameMargin() + (GetFrameTheme().IsRounded() ? 2 : 0); }

private:
    using Key = PianoKeyboard::Key;

    struct NoteColors {
        Color key;
        Color cell;
    };

    void ApplyProperty() override;
    void MediaChanged() override { noteMap_ = NoteMap(SpectrumBinWidth()); }
    void LayOutChannel(const Channel& channel, PianoRollRenderData& data) override;
    void DrawChannel(const Channel& channel, PianoRollRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;
    std::unique_ptr<TMeterDisplayPosition> CreateDisplayPosition() const override;

    int GetColumnWidth() const { return std::max<int>(LowSevenBits(Settings().GetGraphLevelWidth()), 1); }
    // Level 0 is unlit.
    NoteColors ColorsOf(const Key& key, std::uint8_t level) const;
    void PaintStep(Bitmap& canvas, PianoRollRenderData& data, const NoteLevels& notes) const;
    void WithdrawThresholds() const;

    EmphasisTable emphasisTable_{};
    NoteMap noteMap_;
};

}  // namespace sorvex
