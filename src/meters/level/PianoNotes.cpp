/*
 * Turns the bytes of a spectrum into one level per note, and derives the level from which notes
 * light. A NoteMap decides once, for a given bin width, which note each bin belongs to; Measure
 * then applies that table to a spectrum and also counts how often each level occurs.
 * NoteThreshold::Follow reads those counts, so it runs after Measure. In automatic mode it adds an
 * entry to a history measured in frames, so an extra call would shorten the time averaged.
 */
#include "meters/level/PianoNotes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/FrameRateInfo.h"
#include "foundation/MediaInformation.h"

namespace sorvex {
namespace {

// A note's band ends this far above its centre, about a quarter tone, and the next one's begins there.
constexpr Extended kBandFactor = 1.029L;

// Equal temperament around note 57, which is 440 Hz: twelve notes up double the frequency, so note
// 69 is 880 Hz and note 0 about 16.35 Hz.
Extended CenterFrequency(int note) {
    constexpr int kConcertA = 4 * kNotesPerOctave + 9;
    return 440 * std::exp2(Extended(note - kConcertA) / kNotesPerOctave);
}

}  // namespace

// Limits the end first and then the beginning to that end, so that first <= last and Count() is at
// least 1 whatever is stored. A beginning of 12 with an end of 11 gives 10 to 10.
OctaveRange OctaveRange::ShownBy(const IPropDisplayOctave& settings) {
    const int last = std::min<int>(LowSevenBits(settings.GetOctaveEnd()), kHighestOctave);
    return {std::min<int>(LowSevenBits(settings.GetOctaveBegin()), last), last};
}

// Gives 0 both for an empty histogram and for one that counts only level 0.
int NoteLevels::Highest() const {
    int level = static_cast<int>(histogram.size()) - 1;
    while (level > 0 && histogram[level] == 0) --level;
    return level;
}

// Walks down from the highest level and takes whole histogram entries until `count` is reached,
// the last one in part. With two bins at 200, five at 100 and a count of 3 it takes 200, 200 and
// 100, a mean of about 166.7. A count of 0 or less takes nothing.
Extended NoteLevels::MeanOfStrongest(int count) const {
    int taken = 0;
    int sum = 0;
    for (int level = Highest(); level > 0 && taken < count; --level) {
        const int more = std::min(histogram[level], count - taken);
        taken += more;
        sum += more * level;
    }
    return taken > 0 ? Extended(sum) / taken : 0;
}

NoteMap::NoteMap(Extended binWidth) {
    standInBin_.fill(kNone);
    const Extended lowest = CenterFrequency(0) / kBandFactor;
    int note = 0;
    for (int bin = 0; bin < kSampleCount; ++bin) {
        const Extended frequency = (bin + kFirstSpectrumBand) * binWidth;
        // Frequencies rise with the bins, so `note` only moves forward, and one bin may pass
        // several narrow notes at once. With bins 10 Hz apart, note 0 ends near 16.8 Hz and the
        // first bin frequency above its centre is 20 Hz, which is past that end, so that bin
        // stands in for it.
        for (; note < kNoteCount && frequency >= CenterFrequency(note) * kBandFactor; ++note) {
            const int aboveCenter = SafeTrunc(CenterFrequency(note) / binWidth) + 1 - kFirstSpectrumBand;
            if (bin == std::max(aboveCenter, 0)) standInBin_[note] = bin;
        }
        noteOfBin_[bin] = frequency < lowest ? kNone : note;
    }
}

NoteLevels NoteMap::Measure(const StereoBytes& spectra, ChannelMode mode,
                            const TPianoRollGraphMeterProperty& settings) const {
    const bool peaksOnly = settings.GetBoolValue(Option::UseFilter);
    const bool allCount = !settings.GetOnlyIndicationOctave();
    const OctaveRange shown = OctaveRange::ShownBy(settings);
    const auto levelOf = [&](int bin) -> std::uint8_t {
        return bin < kSampleCount ? ChannelByte(spectra, mode, bin) : 0;
    };

    NoteLevels levels;
    for (int bin = 0; bin < kSampleCount; ++bin) {
        const std::uint8_t level = levelOf(bin);
        // Bin 0 is ruled out before its lower neighbour is read, and the bin past the end reads as
        // 0. Equal neighbours do not rule a bin out, so every bin of a flat top counts.
        if (peaksOnly && (bin == 0 || level < levelOf(bin - 1) || level < levelOf(bin + 1))) continue;
        const int note = noteOfBin_[bin];
        if (note != kNone && note < kNoteCount) levels.ofNote[note] = std::max(levels.ofNote[note], level);
        // Bins outside all notes fail this test for any range, since kNone lies below 0 and
        // kNoteCount above the last note, so they count only when all octaves do.
        const bool isShown = note >= shown.first * kNotesPerOctave && note < (shown.last + 1) * kNotesPerOctave;
        if (allCount || isShown) ++levels.histogram[level];
    }
    // Low notes are narrower than the bins lie apart.
    for (int note = 0; note < kNoteCount && !peaksOnly; ++note) {
        // Replaces what the note's own bins gave, even if that was higher.
        if (standInBin_[note] != kNone) levels.ofNote[note] = levelOf(standInBin_[note]);
    }
    return levels;
}

void NoteThreshold::Follow(const NoteLevels& notes, Extended volumeDB, const TPianoRollGraphMeterProperty& settings) {
    constexpr int kFullScale = 255;
    constexpr int kMostStrongest = 100;
    constexpr int kVolumeAboveNotesDB = 17;
    const double stored = settings.GetThreshold();
    const Extended db = std::isnan(stored) ? 0 : std::clamp(stored, -kThresholdLimitDB, kThresholdLimitDB);
    const Extended steps = db * kSpectrumStepsPerDB;

    switch (settings.GetThresholdType()) {
        case ThresholdType::Automatic: {
            // Without a level above 0 the history is left as it is: a 0 in it would mark an unused
            // entry and cut the average short.
            const Extended reference =
                notes.MeanOfStrongest(std::min(settings.GetPeakAverageRelativityAdjustValue(), kMostStrongest));
            level_ = reference > 0
                         ? SafeRound(steps + AveragedReference(reference, settings.GetThresholdAverageCalcTime()))
                         : 0;
            break;
        }
        case ThresholdType::Volume:
            // The volume is rounded to whole decibels before scaling. With a threshold of 0 and a
            // volume of -10.4 dB, the level lies 27 dB below full scale.
            level_ = SafeRound((db + SafeRound(volumeDB) - kVolumeAboveNotesDB) * kSpectrumStepsPerDB) + kFullScale;
            break;
        case ThresholdType::Peak: level_ = SafeRound(steps) + notes.Highest(); break;
        case ThresholdType::Absolute: level_ = SafeFloor(steps) + kFullScale; break;
    }
}

Extended NoteThreshold::AveragedReference(Extended reference, int milliseconds) {
    std::shift_right(references_.begin(), references_.end(), 1);
    references_.front() = reference;
    // 200 ms at a frame interval of 20 gives 10 entries. The window holds at least the newest
    // entry, which is above 0, so the division below never meets an empty range.
    const int frames = SafeRound(milliseconds / TFrameRateInfo::GetFrameInterval());
    const auto window = references_.begin() + std::clamp(frames, 1, static_cast<int>(references_.size()));
    const auto end = std::find(references_.begin(), window, 0);
    return std::accumulate(references_.begin(), end, Extended{0}) / (end - references_.begin());
}

}  // namespace sorvex
