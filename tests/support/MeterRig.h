#pragma once

#include <memory>
#include <string>

#include "engine/meter/MeterFactory.h"
#include "foundation/LevelAnalyzer.h"
#include "support/Support.h"

namespace sorvex::test {

// A block of sound and its levels, as a frame hands them to the meters. It starts as playing silence.
// Frames are not counted, so the frame rate stays at its start values: 30 a second, 40 ms apart.
class Sound {
public:
    Sound();

    TimedLevel& Block() { return block_; }
    // Square waves of those levels, 0..128, so that each level is both the peak and the RMS.
    void SetLevels(int left, int right);
    // A sine in waveform and spectrum; an amplitude of 1 is full scale.
    void SetTone(double hertz, double leftAmplitude, double rightAmplitude);

    // Moves the time stamp on and analyses the block.
    const TLevels& NextFrame();

private:
    TimedLevel block_{.state = PlayState::Playing};
    LevelAnalyzer analyzer_;
};

// One meter of set "0", drawn without a preset. Its positions lie one under the other from (0, 0).
// Until a test sets a frame theme the frame's width is 0, so the whole picture is the meter's own.
class MeterRig {
public:
    MeterRig(const std::wstring& typeName, Size size);

    TCustomMeter& Meter() const { return *meter_; }
    template <class Property>
    Property& Settings() const {
        return dynamic_cast<Property&>(meter_->GetProperty());
    }

    // Each position asks for that size, and takes what its limits allow.
    void Resize(Size size);
    Rect Bounds(int position = 0) const { return meter_->GetDisplayPosition(position).GetBoundsRect(); }

    const Bitmap& Draw(int frames = 1);
    Color At(Point point) const { return ColorAt(picture_, point); }

    void Click(MenuPath path) { test::Click(meter_->BuildContextMenu(), path); }
    Handling Mouse(UINT message, Point point, WPARAM keys = 0);

    Sound sound;

private:
    std::unique_ptr<TCustomMeter> meter_;
    Size requested_;
    Bitmap picture_;
};

}  // namespace sorvex::test
