/*
 * Lights the lamps of a custom face for a peak, a VU value, a spectrum frequency or the play
 * position. MakeElement picks the class by the type of the face's function. In a frame, Update
 * turns the readings into the index of a top lamp or a cursor, decides from it which lamps are
 * lit, and moves on what lasts longer than a frame: holds, fades and blinking. Those count in
 * frames or frame intervals, so Update has to run once per frame.
 */
#include "meters/other/custom/BarElements.h"

#include <algorithm>
#include <cmath>

#include "foundation/MediaInformation.h"
#include "meters/common/PeakHold.h"

namespace sorvex::custom {
namespace {

// Lies below lamp 0, so that comparing an index with it needs no special case.
constexpr int kNone = -1;

// A lighting that the face prescribes goes before the one in the settings.
bool IsCumulative(std::optional<SegmentLighting> ofFace, SegmentLighting ofSettings) {
    return ofFace.value_or(ofSettings) == SegmentLighting::Cumulative;
}

class PeakBar final : public LampElement {
public:
    PeakBar(const TCSTFuncPEAK& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup),
          function_(function),
          cumulative_(IsCumulative(function.lighting, Settings().GetPEAKDisplayType())) {}

    void Update(const Readings& readings) override {
        // A face's thresholds need not ascend.
        const auto reached = [&](int i) { return function_.thresholds[i] <= readings.Peak(function_.channel); };
        // The search runs down from the last lamp. With thresholds of -20, -5 and -10, a peak of
        // -8 makes lamp 2 the top, and cumulative lighting still leaves lamp 1 dark.
        int top = Count() - 1;
        while (top > kNone && !reached(top)) --top;

        hold_.Tick();
        // Read before Offer, so a new top counts as held from the next frame on. In this frame it
        // is lit as the top anyway.
        const int held = hold_.Segment();
        LightWhere([&](int i) { return cumulative_ ? reached(i) || i == held : i == top || (i == held && i > top); });
        hold_.Offer(top, LowSevenBits(Settings().GetPEAKPeakHoldTime()));
    }

private:
    TCSTFuncPEAK function_;
    bool cumulative_;
    SegmentHold hold_;
};

class VUBar final : public LampElement {
public:
    VUBar(const TCSTFuncVU& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup),
          channel_(function.channel),
          cumulative_(IsCumulative(function.lighting, Settings().GetDVUDisplayType())),
          levels_(Count()),
          fades_(Count()) {
        CalcVUSegmentLevels(levels_, Settings().GetZeroVUInUse());
    }

    void Update(const Readings& readings) override {
        const Extended now = readings.VU(channel_);
        const int top = FindVUSegment(levels_, now);
        const std::uint8_t fadeoutTime = Settings().GetDVUFadeoutTime();
        for (int i = 0; i < Count(); ++i) {
            const Extended level = levels_[i];
            const bool lit = cumulative_ ? level <= now : i == top;
            // A segment that the level jumped over between two frames. From -10 to -4, a segment
            // at -7 was never the top, but it fades out as if it had been.
            const bool passed = (previous_ < level && level <= now) || (now <= level && level < previous_);
            // Restarted in every frame while lit, so that the fade begins in full when the segment
            // goes out. The tick comes after Show for the same reason.
            if (lit || (passed && !cumulative_)) fades_[i].Start(LowSevenBits(fadeoutTime));
            Show(i, lit ? ColorsOf(i).lit : fades_[i].Shade(ColorsOf(i).unlit, ColorsOf(i).lit, fadeoutTime));
            if (!lit) fades_[i].Tick();
        }
        previous_ = now;
    }

private:
    Source channel_;
    bool cumulative_;
    std::vector<Extended> levels_;
    std::vector<SegmentFade> fades_;
    Extended previous_ = kSilenceDB;
};

// None for a frequency above the spectrum.
std::optional<int> BinOf(int frequency) {
    constexpr int kEndBand = kSampleCount + 3;
    return frequency / SpectrumBinWidth() < kEndBand ? std::optional(FrequencyToBin(frequency)) : std::nullopt;
}

class SpectrumBar final : public LampElement {
public:
    SpectrumBar(const TCSTFuncSPB& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup), channel_(function.channel), bin_(BinOf(function.frequency)) {}

    void Update(const Readings& readings) override {
        const int value =
            bar_.Follow(bin_ ? readings.Spectrum(channel_, *bin_) : 0, Settings().GetSPBAttenuationSpeedAnalyze());
        // Dividing 256 rather than 255 by the count keeps the top within the bar: with 16 lamps a
        // segment has 16 bytes, and 255 gives lamp 15. A value of 1 already lights lamp 0.
        const int top = value == 0 ? kNone : SafeTrunc(value / segmentLevel_);
        const SegmentLighting lighting = KnownOr(Settings().GetSPBDisplayType(), SegmentLighting::Transparent);
        LightWhere([&](int i) { return IsSegmentLit(lighting, i, top); });

        const SpectrumHoldType type = KnownOr(Settings().GetSPBPeakHoldType(), SpectrumHoldType::Blinking);
        if (type == SpectrumHoldType::None) return;
        // Goes over the colour that LightWhere has just set, and comes before MoveHold, which may
        // change the lamp and its time.
        if (held_ > kNone) Show(held_, HoldColor(type));
        MoveHold(type, top);
    }

private:
    Color HoldColor(SpectrumHoldType type) const {
        constexpr int kBlinkMs = 80;
        const LampColors& colors = ColorsOf(held_);
        // Dark for the last 80 of every 240 ms: 200 and 100 ms left give 2 and 1, which are lit,
        // and 50 ms gives 0.
        if (type == SpectrumHoldType::Blinking) return colors.When(SafeTrunc(holdLeftMs_ / kBlinkMs) % 3 != 0);
        if (type != SpectrumHoldType::Fading) return colors.lit;
        const int steps = Settings().GetSPBPeakHoldTime();
        // The shade goes from lit to unlit as the time runs out. A full hold of 10 units would
        // give step 10, so it is limited to 9, the last.
        return GetGradientColor(colors.unlit, colors.lit, steps,
                                std::min(SafeTrunc(holdLeftMs_ / kHoldTimeUnitMs), steps - 1));
    }

    void MoveHold(SpectrumHoldType type, int top) {
        holdLeftMs_ -= TFrameRateInfo::GetFrameInterval();
        // An equal top does not restart the time. A held lamp expires even under a steady level
        // and is taken up again in the next frame.
        if (held_ < top) {
            held_ = top;
            holdLeftMs_ = LowSevenBits(Settings().GetSPBPeakHoldTime()) * kHoldTimeUnitMs;
        } else if (holdLeftMs_ <= 0) {
            // A falling lamp moves down one segment per attenuation interval, and from lamp 0 it
            // reaches kNone. The other types drop it at once.
            held_ = type == SpectrumHoldType::Falling ? held_ - 1 : kNone;
            holdLeftMs_ = Settings().GetSPBAttenuationSpeedHold() * kHoldTimeUnitMs;
        }
    }

    Source channel_;
    std::optional<int> bin_;
    // Bytes per segment, in extended precision: at some counts a byte on a segment's lower edge stays just below it.
    Extended segmentLevel_ = 256.0L / Count();
    FallingBar bar_;
    int held_ = kNone;
    Extended holdLeftMs_ = 0;
};

class PlayPositionBar final : public LampElement {
public:
    PlayPositionBar(const TCSTFuncPlay& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup), style_(function.style), blinkMs_(function.blinkMs) {}

    void Update(const Readings& readings) override {
        using enum PlayStyle;
        const bool stopped = readings.IsStopped();
        const bool backward = style_ == Remaining || style_ == RemainingWhilePlaying;
        // The backward styles let the cursor run down while playing: with 8 lamps and a quarter
        // played it is at 6, lamps 0 to 5 are lit and 7 is dark.
        const int cursor = CursorAt(readings.times, backward && !stopped);
        Blink();

        const bool before = style_ == Played || backward;
        // With a blink time of 0, Blink toggles in every frame, so the cursor is kept on here
        // instead.
        const bool at = readings.times.hasPlayer && (stopped ? style_ == Unplayed : blinkOn_ || blinkMs_ == 0);
        const bool after = style_ == Unplayed || style_ == (stopped ? Remaining : UnplayedWhilePlaying);
        LightWhere([&](int i) { return i < cursor ? before : i == cursor ? at : after; });
    }

private:
    // Streams and media that are not open yet have no duration: the cursor stays at the start.
    int CursorAt(const Times& times, bool backward) const {
        if (!(times.duration > 0)) return 0;
        const Extended ratio = Extended(times.position) / times.duration;
        if (!std::isfinite(ratio)) return 0;
        const Extended played = EnsureRangeFloat(ratio, 0, 1);
        // At the very end the product equals Count(), one past the last lamp.
        return std::min(SafeTrunc(Count() * (backward ? 1 - played : played)), Count() - 1);
    }

    void Blink() {
        if (blinkLeftMs_ > 0) {
            blinkLeftMs_ -= TFrameRateInfo::GetFrameInterval();
        } else {
            blinkOn_ = !blinkOn_;
            blinkLeftMs_ = blinkMs_;
        }
    }

    PlayStyle style_;
    int blinkMs_;
    bool blinkOn_ = true;
    // Initialised from blinkMs_, which therefore has to be declared before it.
    Extended blinkLeftMs_ = blinkMs_;
};

}  // namespace

ElementPtr MakeElement(const TCSTFuncPEAK& function, const ElementSetup& setup) {
    return std::make_unique<PeakBar>(function, setup);
}

ElementPtr MakeElement(const TCSTFuncVU& function, const ElementSetup& setup) {
    return std::make_unique<VUBar>(function, setup);
}

ElementPtr MakeElement(const TCSTFuncSPB& function, const ElementSetup& setup) {
    return std::make_unique<SpectrumBar>(function, setup);
}

ElementPtr MakeElement(const TCSTFuncPlay& function, const ElementSetup& setup) {
    return std::make_unique<PlayPositionBar>(function, setup);
}

}  // namespace sorvex::custom
