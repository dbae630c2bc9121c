#pragma once

namespace sorvex {

enum class ABRepeat { Off, PointASet, Repeating };

// Intro play, repeat and A-B repeat, which the effect carries out itself through the player's core.
class TPlayModes {
public:
    bool introPlay = false;
    bool repeat = false;

    ABRepeat GetABRepeat() const { return abRepeat_; }
    // Marks A, marks B, and ends the repeating, in turn.
    void StepABRepeat();
    void EndABRepeat() { abRepeat_ = ABRepeat::Off; }

    // Once per frame.
    void ApplyPlaybackRules(int introSeconds) const;

private:
    ABRepeat abRepeat_ = ABRepeat::Off;
    double pointA_ = 0;  // seconds
    double pointB_ = 0;
};

void SkipBy(int seconds);
// In steps of a tenth, from 0.5 to 3.0.
void RateDown();
void RateUp();

}  // namespace sorvex
