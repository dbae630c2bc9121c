/*
 * Carries out the repeat modes by comparing the playing position with limits once per frame and
 * moving the player when one is passed. It also holds the commands for skipping and for the rate,
 * which keep no state here.
 */
#include "plugin/PlayModes.h"

#include <algorithm>
#include <cmath>

#include "foundation/Playback.h"

namespace sorvex {
namespace {

// The player moves on by itself at the very end, so repeating must come a little earlier.
constexpr double kRepeatLeadSeconds = 0.4;

// Whole thousandths, in which the steps add up exactly.
double RateInThousandths() {
    // A rate held as slightly more or less than 1.1 still becomes exactly 1100.
    return std::round(Playback::Rate() * 1000);
}

bool IsAboutToEnd(double position) {
    const double duration = Playback::Duration();
    // Media no longer than the lead never counts as ending, or repeat would send it back to the
    // start on every frame.
    return duration > kRepeatLeadSeconds && position >= duration - kRepeatLeadSeconds;
}

}  // namespace

void TPlayModes::StepABRepeat() {
    if (abRepeat_ == ABRepeat::Repeating) return EndABRepeat();
    const bool marksA = abRepeat_ == ABRepeat::Off;
    abRepeat_ = marksA ? ABRepeat::PointASet : ABRepeat::Repeating;
    if (!Playback::HasMedia()) return;
    (marksA ? pointA_ : pointB_) = Playback::Position();
    // With A at 90 and B at 30, the stretch becomes 0 to 30. Otherwise each jump to A would land
    // beyond B and set off the next one.
    if (!marksA && pointA_ >= pointB_) pointA_ = 0;
}

void TPlayModes::ApplyPlaybackRules(int introSeconds) const {
    if ((abRepeat_ != ABRepeat::Repeating && !repeat && !introPlay) || !Playback::HasMedia()) return;
    const double position = Playback::Position();
    if (abRepeat_ == ABRepeat::Repeating) {
        if (position >= pointB_) Playback::SetPosition(pointA_);
    } else if ((repeat && IsAboutToEnd(position)) || (introPlay && position >= introSeconds)) {
        // Repeat wins over moving on: with both modes set, the same intro starts again.
        repeat ? Playback::SetPosition(0) : Playback::Next();
    }
}

void SkipBy(int seconds) {
    if (Playback::HasMedia()) Playback::SetPosition(std::max(Playback::Position() + seconds, 0.0));
}

void RateDown() {
    // 600 is the last value that steps down, to 0.5; a lower rate stays as it is.
    if (const double rate = RateInThousandths(); rate >= 600) Playback::SetRate((rate - 100) / 1000);
}

void RateUp() {
    if (const double rate = RateInThousandths(); rate < 3000) Playback::SetRate((rate + 100) / 1000);
}

}  // namespace sorvex
