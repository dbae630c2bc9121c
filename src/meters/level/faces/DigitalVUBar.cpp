/*
 * Shows a level bar by recolouring the palette of a face rather than drawing pixels. The
 * constructor prepares the level and colours of each segment, FindSegment turns a reading into a
 * segment, and Paint lights the bar up to or at a segment. What changes from frame to frame is
 * kept in the caller's VUBarState, and each Paint moves its fades on, so it should run once per
 * frame for each state.
 */
#include "meters/level/faces/DigitalVUBar.h"

#include "meters/common/VUReadings.h"

namespace sorvex {
namespace {

// The three tones fill the entries before it. Separator i lies below segment i, and there is one above the last.
constexpr int kFirstSeparator = 3 * kVUSegmentCount;

// A negative `by` darkens; the clamp keeps the luminance in range at both ends.
Color Lightened(Color color, int by) {
    Hls hls = RGBToHLS(color);
    hls.luminance = std::clamp(hls.luminance + by, 0, kHlsMax);
    return HLSToRGB(hls);
}

}  // namespace

Color UnlitSegmentColor(const TDigitalVUMeterProperty& settings, Color lit, Color background) {
    if (settings.FaceHas(DigitalVUFaceFunction::HideUnlitSegments)) return background;
    return MakeLightsOutColor(lit, background, settings.GetLightsOutColorAdjustment());
}

DigitalVUBar::DigitalVUBar(const TDigitalVUMeterProperty& settings, Color background)
    : background_(background),
      fadeoutTime_(settings.GetFadeoutTime()),
      cumulative_(settings.GetDisplayType() == SegmentLighting::Cumulative),
      hasSeparators_(!settings.FaceHas(DigitalVUFaceFunction::DigitsForSeparators)),
      keepsOuterSeparators_(settings.FaceHas(DigitalVUFaceFunction::KeepOuterSeparators)) {
    CalcVUSegmentLevels(levels_, LimitZeroVU(settings.GetDBFSAt0VU()));
    const bool rainbow = settings.GetColorPattern() == DigitalVUColorPattern::Rainbow;
    for (int i = 0; i < kVUSegmentCount; ++i) {
        const Color lit = rainbow ? GetRainbowColor(kVUSegmentCount, i) : settings.GetColor(ColorSlot::Level1);
        colors_[i] = {{lit, Lightened(lit, 25), Lightened(lit, 50)},
                      Lightened(lit, rainbow ? -40 : -30),
                      UnlitSegmentColor(settings, lit, background)};
    }
}

int DigitalVUBar::FindSegment(Extended reading) const {
    return FindVUSegment(levels_, reading);
}

void DigitalVUBar::Paint(TAnimationBmp& face, VUBarState& state, int top) const {
    if (!cumulative_) {
        // The segments passed over since the last frame make the trail.
        const auto [low, high] = std::minmax(state.lastSegment, top);
        // Both ends are left out: a move from 3 to 7 starts 4, 5 and 6, as 3 was started while lit
        // and 7 is started below.
        for (int i = low + 1; i < high; ++i) state.fades[i].Start(fadeoutTime_);
    }
    state.lastSegment = top;

    for (int i = 0; i < kVUSegmentCount; ++i) {
        const SegmentColors& colors = colors_[i];
        SegmentFade& fade = state.fades[i];
        const bool lit = cumulative_ ? i <= top : i == top;
        int entry = i;
        for (const Color tone : colors.tones) {
            // Tone t of segment i has the entry t * kVUSegmentCount + i, and its three tones share
            // one fade.
            face.SetPaletteColor(entry, lit ? tone : fade.Shade(colors.unlit, tone, fadeoutTime_));
            entry += kVUSegmentCount;
        }
        // Done after the loop so that all the tones are shaded at the same stage. A lit segment
        // restarts its fade; the others move on by a frame.
        lit ? fade.Start(fadeoutTime_) : fade.Tick();
    }
    // With a single lit segment, -1 leaves every separator in the background colour.
    if (hasSeparators_) PaintSeparators(face, cumulative_ ? top : -1);
}

void DigitalVUBar::PaintSeparators(TAnimationBmp& face, int top) const {
    for (int i = 0; i <= kVUSegmentCount; ++i) {
        // The separator above the last segment has none of its own, so it follows the last one.
        const int segment = std::min(i, kVUSegmentCount - 1);
        const bool outer = i == 0 || i == kVUSegmentCount;
        const bool lit = segment <= top && (!outer || keepsOuterSeparators_);
        face.SetPaletteColor(kFirstSeparator + i, lit ? colors_[segment].separator : background_);
    }
}

}  // namespace sorvex
