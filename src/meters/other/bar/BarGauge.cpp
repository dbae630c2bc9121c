/*
 * Turns the levels of a frame into a dB number and the filled fraction of a bar. The constructor
 * converts the range from dB into the units of the source, linear levels for peak and VU and bytes
 * for a spectrum frequency, so that Read can compare raw values with it. The range is worked out
 * only there, so changed settings take a new gauge.
 */
#include "meters/other/bar/BarGauge.h"

#include <algorithm>
#include <cmath>

#include "foundation/MediaInformation.h"
#include "meters/common/ChannelData.h"

namespace sorvex {
namespace {

constexpr Extended kLevelFloorDB = -40;
constexpr Extended kSpectrumFloorDB = -80;
constexpr int kFullSpectrumByte = 255;
constexpr Extended kDBPerSpectrumStep = 0.31875L;

Extended LevelAt(Extended db) {
    return kFullScaleLevel * std::pow(10.0L, db / 20);
}

// Byte 255 stands for 0 dB: -51 dB gives 255 - 160 = 95.
Extended SpectrumByteAt(Extended db) {
    return kFullSpectrumByte + db / kDBPerSpectrumStep;
}

}  // namespace

BarGauge::BarGauge(const TFlexibleBarMeterProperty& settings, int positionIndex)
    : source_(settings.GetUsedSource()),
      mode_(ModeOfCurve(settings.GetUsedChannel(), positionIndex)),
      sensitivity_(settings.GetUsedVUSensitivity()),
      frequency_(settings.GetFrequency()) {
    // A bar that begins at the floor begins at silence.
    const Extended begin = settings.GetUsedBarRangeBegin();
    const Extended end = settings.GetUsedBarRangeEnd();
    if (source_ == BarSource::Frequency) {
        // SpectrumByteAt(-80) would be about 4, and the bytes below it would leave the bar empty.
        low_ = begin == kSpectrumFloorDB ? 0 : SpectrumByteAt(begin);
        high_ = SpectrumByteAt(end);
    } else {
        low_ = begin <= kLevelFloorDB ? 0 : LevelAt(begin);
        high_ = LevelAt(end);
    }
}

BarReading BarGauge::Read(const TLevels& levels) const {
    const auto [value, db] = source_ == BarSource::Frequency ? ReadSpectrum(*levels.TimedLevelPtr) : ReadLevel(levels);
    // The lower end is tested first and the upper one next, so a range whose ends are equal yields
    // 0 or 1 and never reaches the division.
    return {db, value < low_ ? 0 : value >= high_ ? 1 : (value - low_) / (high_ - low_)};
}

Extended BarGauge::FloorDB() const {
    return source_ == BarSource::Frequency ? kSpectrumFloorDB : kLevelFloorDB;
}

BarGauge::Sample BarGauge::ReadLevel(const TLevels& levels) const {
    const auto sampleOf = [&](int channel) -> Sample {
        if (source_ == BarSource::Peak) return {Extended(levels.Linear[channel].Peak), levels.DB[channel].PeakDB};
        return {levels.Linear[channel].RMS[sensitivity_], levels.DB[channel].RMSDB[sensitivity_]};
    };
    if (mode_ != ChannelMode::Difference) return sampleOf(LevelChannelOf(mode_, 0));
    const Extended difference = std::fabs(sampleOf(kLeft).value - sampleOf(kRight).value);
    // Equal channels differ by 0, which has no logarithm.
    return {difference, difference > 0 ? 20 * std::log10(difference / kFullScaleLevel) : kSilenceDB};
}

BarGauge::Sample BarGauge::ReadSpectrum(const TimedLevel& block) const {
    const int byte = ChannelByte(block.frequency, mode_, FrequencyToBin(frequency_));
    return {Extended(byte), (byte - kFullSpectrumByte) * kDBPerSpectrumStep};
}

}  // namespace sorvex
