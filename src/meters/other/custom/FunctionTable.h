#pragma once

// The first 245 entries of a custom face's palette double as a program: a table of functions, most of which
// recolour the entries that follow their own. Nothing here depends on the settings.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/faces/FaceFile.h"
#include "meters/common/SegmentBars.h"
#include "platform/EnumSet.h"

namespace sorvex::custom {

// The red byte of a function's first entry.
enum class FunctionCode {
    End,
    PeakBar,
    LinkedPeakBar,  // takes its thresholds from a PeakLevels function
    PeakLevels,
    VUBar,
    StandardSpectrumBar,  // at one of twelve frequencies
    SpectrumBar,
    PlayPosition,
    PeakDigit,
    VUDigit,
    PlayTimeDigit,
    ElapsedDigit,
    Gradient,
    ScaledGradient,
    Animation,
    SettingLamp,
    SettingLamps,
    SettingGauge,
    PeakNeedle,
    VUNeedle,
};
using FunctionCodes = EnumSet<FunctionCode>;

enum class Source { Combined, Left, Right };

inline constexpr int kColorModeCount = 115;

// The entries that a function recolours, and where their colours come from.
struct Lamps {
    int first = 0;
    int count = 0;
    int colorMode = 0;

    friend bool operator==(const Lamps&, const Lamps&) = default;
};

struct TCSTFuncPEAK {
    Lamps lamps;
    Source channel;
    std::optional<SegmentLighting> lighting;  // none leaves it to the settings
    std::optional<int> levelTableId;
    std::vector<int> thresholds;  // the level, 1..128, from which each segment is lit
};

struct TCSTFuncVU {
    Lamps lamps;
    Source channel;
    std::optional<SegmentLighting> lighting;
};

struct TCSTFuncSPB {
    Lamps lamps;
    Source channel;
    int frequency;
};

// Which entries are lit besides the one at the playing position.
enum class PlayStyle {
    Played,
    Unplayed,  // and all while stopped
    Dot,
    UnplayedWhilePlaying,
    Remaining,  // runs backward; all but the first while stopped
    RemainingWhilePlaying,
};

struct TCSTFuncPlay {
    Lamps lamps;
    PlayStyle style;
    int blinkMs;
};

struct TCSTFunc7Seg {
    Lamps lamps;
    FunctionCode code;
    int source;  // a Source for levels; for times 1 or 2, or 0 to leave it to the settings
    int digit;   // which of its read-out
    bool altForms;
};

struct TCSTFuncGrad {
    Lamps lamps;
    bool steady = false;         // stays lit while the player is stopped
    bool onlyWithFrame = false;  // the preset's background takes its place without one
};

enum class AnimationKind {
    RotateForward,
    RotateBackward,
    RotateToAndFro,
    GlowWithPeak,
    GlowWithVU,
    FlashAtPeak,    // dark below the threshold
    FlickerAtPeak,  // lit below it
    FlashAtVU,
    FlickerAtVU,
    Blink,
    Pulse,
    Breathe,
    Sweep,
};

struct TCSTFuncColor {
    Lamps lamps;
    AnimationKind kind;
    int speed;
    Source channel = Source::Combined;
    int threshold = 0;  // a level for the peak kinds, a reading for the VU kinds
};

// Lamps that are lit while a setting has some value, or a gauge that shows a setting's size.
struct TCSTFuncProp {
    Lamps lamps;
    bool gauge;
    int subject;
    bool litWhenStopped;
};
inline constexpr int kSettingConditionCount = 24;
inline constexpr int kSettingGaugeCount = 12;

// The part of the face on which a needle shows.
enum class NeedleWindow { InsideRectangle, OutsideRectangle, InsideEllipse, OutsideEllipse, Everywhere };

struct TCSTFuncNeedle {
    FunctionCode code;
    Source channel;
    NeedleWindow window;
    Rect windowRect;
    Point pivot;
    int length;
    int startAngle;
    int sweepAngle;
    int width;  // 0 leaves it to the settings
    int hueShift;
    bool showsHold;
};

using Function = std::variant<TCSTFuncPEAK, TCSTFuncVU, TCSTFuncSPB, TCSTFuncPlay, TCSTFunc7Seg, TCSTFuncGrad,
                              TCSTFuncColor, TCSTFuncProp, TCSTFuncNeedle>;

struct FunctionTable {
    std::vector<Function> functions;  // in the table's order
    FunctionCodes codes;
};

// Any palette is a table: whatever does not fit ends it or is cut short.
FunctionTable ParseFunctionTable(const Palette& palette);

// Faces rely on this: a value out of range reads as 0, not as the limit.
constexpr int InRange(int value, int low, int high) {
    return value >= low && value <= high ? value : 0;
}
constexpr int SignedByte(int byte) {
    return static_cast<std::int8_t>(byte);
}

}  // namespace sorvex::custom
