/*
 * Lights lamps by the play state, plainly or as an animation. The animation is a small state
 * machine whose Update has a fixed order: Advance chooses the phase, a Show method draws it, and
 * Beat moves the pacing on. Beat comes last, because Advance has to see a beat that has run out
 * before Beat recharges it. While the player is stopped, all kinds but the sweep show their unlit
 * colours, and beat and offset stand still, so a rotation goes on from where it was.
 */
#include "meters/other/custom/ColorElements.h"

#include <algorithm>
#include <array>

#include "foundation/SorvexInformation.h"

namespace sorvex::custom {
namespace {

class StateColors final : public LampElement {
public:
    StateColors(const TCSTFuncGrad& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup), function_(function) {}

    void Update(const Readings& readings) override {
        if (function_.onlyWithFrame && !Settings().GetBoolValue(Option::ShowFrame)) {
            for (int i = 0; i < Count(); ++i) Show(i, TSorvexInformation::GetBackgroundColor());
        } else {
            LightAll(function_.steady || !readings.IsStopped());
        }
    }

private:
    TCSTFuncGrad function_;
};

// Each entry has a timer, which tells how many steps of 33 ms it still lies from the colour of its phase.
// One more timer, the beat, paces the animation as a whole.
class ColorAnimation final : public LampElement {
public:
    ColorAnimation(const TCSTFuncColor& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup), function_(function), timersMs_(Count()) {
        CalcVUSegmentLevels(vuLevels_, Settings().GetZeroVUInUse());
    }

    void Update(const Readings& readings) override {
        const bool running = !readings.IsStopped() || function_.kind == Sweep;
        running ? Advance(readings) : Enter(Phase::Unlit);
        phase_ == Phase::Sweeping ? ShowSweep() : ShowPhase();
        if (running) Beat(readings);
    }

private:
    using enum AnimationKind;
    enum class Phase { Lit, FadingIn, Unlit, FadingOut, Sweeping };

    static constexpr int kVUSteps = 27;
    static constexpr int kPeakSteps = 16;
    static constexpr int kStartUpSteps = 14;
    static constexpr int kSteadySpeed = 50;  // a flash this slow does not flash at all
    static constexpr int kQuickUnitMs = 16;

    // On a ramp of `steps`, with every entry `distance` of them from its end.
    void Enter(Phase phase, int steps = 0, int distance = 0) {
        phase_ = phase;
        steps_ = steps;
        std::ranges::fill(timersMs_, distance * kHoldTimeUnitMs);
    }
    void Fade(Phase phase, int steps) { Enter(phase, steps, steps); }
    // The first timer speaks for the rest, because a fade starts and runs down all of them
    // together. In the sweep they differ, so StartUp tests for that phase first.
    bool HasFaded() const { return timersMs_.front() <= 0; }
    bool IsDark() const { return phase_ == Phase::Unlit || (phase_ == Phase::FadingOut && HasFaded()); }

    // 0 at the top of the VU scale.
    int VUStepsFromTop(const Readings& readings) const {
        return kVUSteps - std::max(FindVUSegment(vuLevels_, readings.VU(function_.channel)), 0);
    }

    void Advance(const Readings& readings) {
        const bool onBeat = beatMs_ <= 0;
        const int peak = readings.Peak(function_.channel);
        const Extended vu = readings.VU(function_.channel);
        switch (function_.kind) {
            case RotateForward:
            case RotateBackward:
            case RotateToAndFro:
                if (onBeat) Enter(Phase::Lit);
                break;
            case GlowWithPeak:
                // The distance shrinks as the peak grows: at full scale it is 0, the lit colour,
                // and at half scale 16 - 8 = 8, the middle of a ramp of 17 colours. Lit does not
                // run its timers down, so the level stands until the next beat.
                if (onBeat) Enter(Phase::Lit, kPeakSteps, kPeakSteps - peak * kPeakSteps / kFullScaleLevel);
                break;
            case GlowWithVU:
                if (onBeat) Enter(Phase::Lit, kVUSteps, VUStepsFromTop(readings));
                break;
            case FlashAtPeak: return Flash(peak >= function_.threshold, Phase::Unlit);
            case FlickerAtPeak: return Flash(peak >= function_.threshold, Phase::Lit);
            case FlashAtVU: return Flash(vu >= function_.threshold, Phase::Unlit);
            case FlickerAtVU: return Flash(vu >= function_.threshold, Phase::Lit);
            case Blink:
                if (onBeat) Enter(phase_ == Phase::Lit ? Phase::Unlit : Phase::Lit);
                break;
            case Pulse:
                // One frame in full light, then a fade of `speed` steps, and the next pulse as
                // soon as that is over.
                if (IsDark()) return Enter(Phase::Lit);
                if (phase_ == Phase::Lit) Fade(Phase::FadingOut, function_.speed);
                break;
            case Breathe:
                if (IsDark()) return Fade(Phase::FadingIn, function_.speed);
                if (HasFaded()) Fade(Phase::FadingOut, function_.speed);
                break;
            case Sweep: return StartUp();
        }
    }

    // The fading phases, without any steps, stand for on and off, so that `rest` tells of quiet alone.
    void Flash(bool loud, Phase rest) {
        if (!loud) return Enter(rest);
        if (phase_ == rest) beatMs_ = 0;
        if (beatMs_ > 0) return;
        if (function_.speed == kSteadySpeed) return Enter(rest == Phase::Lit ? Phase::Unlit : Phase::Lit);
        // With `rest` Unlit the phases go Unlit, FadingIn, FadingOut, FadingIn and so on. If the
        // dark half were Unlit too, it would pass for rest, clear the beat and flash again on the
        // next frame.
        const bool wasOn = phase_ == Phase::FadingIn || (phase_ == Phase::Lit && rest == Phase::Lit);
        Enter(wasOn ? Phase::FadingOut : Phase::FadingIn);
    }

    // All entries fade in and out once before the sweep begins.
    void StartUp() {
        if (phase_ == Phase::Unlit) return Fade(Phase::FadingIn, kStartUpSteps);
        if (phase_ == Phase::Sweeping || !HasFaded()) return;
        if (phase_ == Phase::FadingIn) return Fade(Phase::FadingOut, kStartUpSteps);
        Enter(Phase::Sweeping, function_.speed);
        beatMs_ = 0;
    }

    // The ramp has `steps_` + 1 colours, and index 0 is the goal of the phase. A fade-in of 14
    // steps starts at 14 * 33 = 462 ms, which is index 14, the unlit colour, and runs down to the
    // lit one. Without steps the goal is the only colour.
    Color Shade(int entry, bool towardLit) const {
        const LampColors& colors = ColorsOf(entry);
        return GetGradientColor(colors.When(towardLit), colors.When(!towardLit), steps_ + 1,
                                SafeTrunc(timersMs_[entry] / kHoldTimeUnitMs));
    }

    void RunDown(int entry) {
        timersMs_[entry] = std::max<Extended>(timersMs_[entry] - TFrameRateInfo::GetFrameInterval(), 0);
    }

    void ShowPhase() {
        for (int i = 0; i < Count(); ++i) {
            Show(i, Shade((offset_ + i) % Count(), phase_ == Phase::Lit || phase_ == Phase::FadingIn));
            if (phase_ == Phase::FadingIn || phase_ == Phase::FadingOut) RunDown(i);
        }
    }

    void ShowSweep() {
        for (int i = 0; i < Count(); ++i) {
            Show(i, i == offset_ ? ColorsOf(i).lit : Shade(i, false));
            RunDown(i);
        }
        // Set after the loop, or RunDown would shorten it at once. When the sweep moves on, the
        // entry starts from its lit colour and fades over `speed` steps, which makes the tail.
        timersMs_[offset_] = function_.speed * kHoldTimeUnitMs;
    }

    void Beat(const Readings& readings) {
        if (beatMs_ > 0) {
            beatMs_ -= TFrameRateInfo::GetFrameInterval();
        } else if (phase_ == Phase::Sweeping) {
            MoveSweep(VUStepsFromTop(readings));
        } else if (function_.kind >= FlashAtPeak && function_.kind <= FlickerAtVU) {
            beatMs_ = phase_ == Phase::Unlit ? 0 : function_.speed * kQuickUnitMs;
        } else {
            Rotate();
            // Adding keeps the overshoot of the last frame: a beat of 66 ms with frames of 20 ms
            // ends at -14, and the next one starts at 52.
            beatMs_ += function_.speed * kHoldTimeUnitMs;
        }
    }

    void Rotate() {
        if (function_.kind > RotateToAndFro) return;
        // To and fro it goes once round backward, then once round forward.
        if (offset_ == (turned_ ? 0 : 1)) turned_ = !turned_;
        // To and fro with four entries, the offset goes 0, 3, 2, 1, 2, 3, 0. Adding Count() - 1
        // steps back by one without going below 0.
        const bool forward = function_.kind == RotateToAndFro ? turned_ : function_.kind == RotateForward;
        offset_ = (offset_ + (forward ? 1 : Count() - 1)) % Count();
    }

    // The louder, the faster.
    void MoveSweep(int vuStepsFromTop) {
        // At the bottom of the scale the beat is set outright to this. Above it each VU step adds
        // 16 ms, so 10 steps below the top add 160 ms, and at the top the sweep moves on every
        // frame.
        constexpr int kQuietBeatMs = 396;
        if (offset_ == 0) turned_ = false;
        if (offset_ == Count() - 1) turned_ = true;
        // A lone entry is both ends at once and would step to -1.
        offset_ = std::max(offset_ + (turned_ ? -1 : 1), 0);
        beatMs_ = vuStepsFromTop == kVUSteps ? kQuietBeatMs : beatMs_ + vuStepsFromTop * kQuickUnitMs;
    }

    TCSTFuncColor function_;
    std::array<Extended, kVUSteps + 1> vuLevels_;
    Phase phase_ = Phase::Unlit;
    int steps_ = 0;
    std::vector<Extended> timersMs_;
    Extended beatMs_ = 0;
    int offset_ = 0;  // of a rotation, or where the sweep is
    bool turned_ = false;
};

}  // namespace

ElementPtr MakeElement(const TCSTFuncGrad& function, const ElementSetup& setup) {
    return std::make_unique<StateColors>(function, setup);
}

ElementPtr MakeElement(const TCSTFuncColor& function, const ElementSetup& setup) {
    return std::make_unique<ColorAnimation>(function, setup);
}

}  // namespace sorvex::custom
