/*
 * Feeds made-up sound to a single meter and draws it into a bitmap. The sound's block is analysed
 * into the shared TLevelsData for each frame, and the meter paints from those levels.
 */
#include "support/MeterRig.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/SorvexInformation.h"
#include "player/Transport.h"

namespace sorvex::test {

Sound::Sound() {
    SetLevels(0, 0);
}

void Sound::SetLevels(int left, int right) {
    for (const int channel : {kLeft, kRight}) {
        const int level = channel == kLeft ? left : right;
        for (int i = 0; i < kSampleCount; ++i) {
            // Level 64 alternates between 64 and 192. Level 128 can only go down, since 256 does
            // not fit in a byte, so each sample is then 0.
            block_.waveform[channel][i] =
                static_cast<std::uint8_t>(i % 2 == 0 || level == 128 ? 128 - level : 128 + level);
        }
    }
}

void Sound::SetTone(double hertz, double leftAmplitude, double rightAmplitude) {
    const TimedLevel tone = player::Transport{player::MakeTone(hertz, leftAmplitude, rightAmplitude, 0.1)}.Levels();
    block_.waveform = tone.waveform;
    block_.frequency = tone.frequency;
}

const TLevels& Sound::NextFrame() {
    // The stamp counts 100 ns units, so this is 40 ms. It stands still unless the block is
    // playing.
    if (block_.state == PlayState::Playing) block_.timeStamp += 400'000;
    analyzer_.AnalyzeLevels(block_, TLevelsData::GetLevels());
    return TLevelsData::GetLevels();
}

MeterRig::MeterRig(const std::wstring& typeName, Size size)
    : meter_(TMeterFactory::CreateMeterByName(typeName, kDefaultSetId)) {
    if (!meter_) throw std::runtime_error("no such kind");
    Resize(size);
}

void MeterRig::Resize(Size size) {
    requested_ = size;
    Size total;
    for (int i = 0; i < meter_->GetPositionCount(); ++i) {
        meter_->GetDisplayPosition(i).SetBoundsRect(Rect::At({0, total.height}, size));
        // Uses the bounds the position really took, so the next one starts at its bottom edge even
        // when its limits changed the size.
        total = {std::max(total.width, Bounds(i).right), Bounds(i).bottom};
    }
    picture_.SetSize(total);
    TSorvexInformation::SetPlayViewRect(picture_.Bounds());
}

const Bitmap& MeterRig::Draw(int frames) {
    while (frames-- > 0) {
        // A changed property can alter the limits, so the layout starts again from the size first
        // asked for.
        if (meter_->CheckMeterProperty()) Resize(requested_);
        meter_->PaintMeterToCanvas(picture_, sound.NextFrame());
    }
    return picture_;
}

Handling MeterRig::Mouse(UINT id, Point point, WPARAM keys) {
    WindowMessage message{id, keys, MAKELPARAM(point.x, point.y)};
    return meter_->HandleMessage(message);
}

}  // namespace sorvex::test
