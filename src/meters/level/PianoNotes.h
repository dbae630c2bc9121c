#pragma once

// Which notes sound in a spectrum. Notes are numbered from 0, the C of octave 0.

#include <array>
#include <cstdint>

#include "meters/common/ChannelData.h"
#include "meters/level/PianoRollGraphMeterProperty.h"

namespace sorvex {

inline constexpr int kNotesPerOctave = 12;
inline constexpr int kHighestOctave = 10;
inline constexpr int kNoteCount = (kHighestOctave + 1) * kNotesPerOctave;

struct OctaveRange {
    int first = 0;
    int last = kHighestOctave;

    static OctaveRange ShownBy(const IPropDisplayOctave& settings);
    int Count() const { return last - first + 1; }
};

struct NoteLevels {
    std::array<std::uint8_t, kNoteCount> ofNote{};
    // How often each level occurs among the bins that count for the threshold.
    std::array<int, 256> histogram{};

    int Highest() const;
    // Of up to `count` levels above 0; 0 if there is none.
    Extended MeanOfStrongest(int count) const;
};

// Shares the spectrum's bins out among the notes.
class NoteMap {
public:
    NoteMap() = default;
    explicit NoteMap(Extended binWidth);

    NoteLevels Measure(const StereoBytes& spectra, ChannelMode mode,
                       const TPianoRollGraphMeterProperty& settings) const;

private:
    static constexpr int kNone = -1;

    // kNone below the lowest note, and kNoteCount above the highest.
    std::array<int, kSampleCount> noteOfBin_{};
    // The first bin above a note's centre, where that bin lies beyond the note; else kNone.
    std::array<int, kNoteCount> standInBin_{};
};

// The level from which notes light, on the scale of the spectrum's bytes but not limited to it.
class NoteThreshold {
public:
    int Level() const { return level_; }
    void Reset() { level_ = 0; }

    // Once per step.
    void Follow(const NoteLevels& notes, Extended volumeDB, const TPianoRollGraphMeterProperty& settings);

private:
    Extended AveragedReference(Extended reference, int milliseconds);

    int level_ = 0;
    std::array<Extended, 121> references_{};  // newest first; 0 where there has been none yet
};

}  // namespace sorvex
