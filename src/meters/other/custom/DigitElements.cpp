/*
 * Shows one digit of a level or a time on lamps, with an entry for each stroke. The base class
 * turns all strokes off while the player is stopped and otherwise asks the derived class for a
 * pattern, in which stroke i lights entry i. One derived class takes a place of a peak or VU
 * reading, the other a place of a time in seconds. Each element works out its own place on each
 * update and needs no other digit.
 */
#include "meters/other/custom/DigitElements.h"

#include <array>
#include <limits>

#include "foundation/SevenSegment.h"

namespace sorvex::custom {
namespace {

constexpr SevenSegmentPattern kBlank{};

class Digit : public LampElement {
public:
    Digit(const TCSTFunc7Seg& function, const ElementSetup& setup)
        : LampElement(function.lamps, setup), function_(function) {}

    void Update(const Readings& readings) final {
        const SevenSegmentPattern strokes = readings.IsStopped() ? kBlank : StrokesFor(readings);
        LightWhere([&](int i) { return strokes[i]; });
    }

protected:
    virtual SevenSegmentPattern StrokesFor(const Readings& readings) const = 0;

    SevenSegmentPattern Numeral(int digit, bool blank = false) const {
        // Element 0 of the tables is the one shown for a level out of range, so digit 0 is at 1
        // and digit 9 at 10.
        return blank ? kBlank : (function_.altForms ? SevenSegmentPatternsAlt : SevenSegmentPatterns)[1 + digit];
    }

    const TCSTFunc7Seg function_;
};

class LevelDigit final : public Digit {
public:
    using Digit::Digit;

private:
    enum Place { LeadingTens, Tens, Units, Tenths, Sign };

    SevenSegmentPattern StrokesFor(const Readings& readings) const override {
        constexpr int kLowestPeakDB = -30;
        constexpr int kLowestRMSDB = -35;
        const bool peak = function_.code == FunctionCode::PeakDigit;
        const Source source{function_.source};
        const Extended value = peak ? readings.PeakDB(source) : readings.VU(source);
        // VU readings count from the zero VU level, so the bottom of -35 dB moves with it: with 0
        // VU at -18 dBFS the limit is -35 + 18 = -17 VU. A value right on the limit is out of
        // range.
        const bool inRange = value > (peak ? kLowestPeakDB : kLowestRMSDB - Settings().GetZeroVUInUse());

        const ReadingDigits digits(value);
        // The sign goes first, because it has a pattern of its own for a level out of range.
        if (function_.digit == Sign) return SignStrokes(inRange, digits.sign);
        if (!inRange) return SevenSegmentPatterns.front();
        switch (function_.digit) {
            case Units: return Numeral(digits.units);
            case Tenths: return Numeral(digits.tenths);
            // When the tens are 0, Tens shows the 0 and LeadingTens stays dark.
            default: return Numeral(digits.tens, function_.digit == LeadingTens && digits.tens == 0);
        }
    }

    // The entries of a sign are no strokes of a digit, but lamps that the face shapes as it likes.
    SevenSegmentPattern SignStrokes(bool inRange, int sign) const {
        if (!inRange) return {1, 0, 1, 0, 0, 0, 1};
        if (sign == 0) return {0, 0, 1, 0, 1, 0, 0};
        if (sign < 0) return {1, 0, 1, 1, 0, 0, 0};
        return function_.altForms ? SevenSegmentPattern{0, 0, 1, 0, 0, 1, 0} : SevenSegmentPattern{1, 1, 1, 0, 0, 1, 0};
    }
};

// WhenZero blanks a 0 whatever stands before it. WhenLeadingZero blanks it only if all higher
// places are 0 too, so at 100 hours the 0 in the tens of hours stays lit.
enum class Blank { Never, WhenZero, WhenLeadingZero };

// The digit is the time divided by `seconds`, modulo `base`. For 3725 s, or 1:02:05, the place of
// 60 gives 62 % 10 = 2 and that of 10 gives 372 % 6 = 0.
struct TimePlace {
    int seconds;  // what one step of it is worth
    int base;
    Blank blank = Blank::Never;
};

constexpr int kHour = 3600;
// Most places come twice, the first time without their zero. The playing time has the last six only.
constexpr std::array<TimePlace, 16> kPlaces{{
    {10000 * kHour, 10, Blank::WhenZero},
    {10000 * kHour, 10},
    {1000 * kHour, 10, Blank::WhenLeadingZero},
    {1000 * kHour, 10},
    {100 * kHour, 10, Blank::WhenLeadingZero},
    {100 * kHour, 10},
    {10 * kHour, 10, Blank::WhenLeadingZero},
    {10 * kHour, 10},
    {kHour, 10, Blank::WhenLeadingZero},
    {kHour, 10},
    {600, 6, Blank::WhenZero},
    {600, 6},
    {60, 10},
    {10, 6, Blank::WhenZero},
    {10, 6},
    {1, 10},
}};
constexpr int kTensOfMinutes = 10;

class TimeDigit final : public Digit {
public:
    using Digit::Digit;

private:
    SevenSegmentPattern StrokesFor(const Readings& readings) const override {
        const bool playTime = function_.code == FunctionCode::PlayTimeDigit;
        // A copy, as its base may change below. At 75 minutes, 4500 s, the tens of minutes count 7
        // steps, which base 6 would show as 1.
        TimePlace place = kPlaces[function_.digit + (playTime ? kTensOfMinutes : 0)];
        // Without hours the minutes run up to 99.
        if (playTime && place.seconds == kPlaces[kTensOfMinutes].seconds) place.base = 10;

        const std::int64_t steps = (playTime ? PlayTime(readings.times) : ElapsedTime(readings.times)) / place.seconds;
        const int digit = static_cast<int>(steps % place.base);
        return Numeral(digit, place.blank == Blank::WhenZero ? digit == 0 : place.blank != Blank::Never && steps == 0);
    }

    // Source 0 follows the setting, source 1 fixes the first mode, and any other source the
    // second.
    template <class Mode>
    bool IsFirstMode(Mode ofSettings) const {
        return function_.source == 0 ? ofSettings == Mode{} : function_.source == 1;
    }

    // The floor at 0 catches a position beyond the duration, which would leave a negative
    // remainder.
    std::int64_t PlayTime(const Times& times) const {
        const bool elapsed = IsFirstMode(Settings().GetPlay7SegMode());
        return std::max(SafeTrunc(elapsed ? times.position : times.duration - times.position), 0);
    }

    // Rounding to milliseconds before cutting to seconds turns 59.9999999 into 60000 / 1000 = 60,
    // while 59.6 still gives 59.
    std::int64_t ElapsedTime(const Times& times) const {
        constexpr double kLongest = static_cast<double>(std::numeric_limits<int>::max()) * kHour;
        const double seconds = IsFirstMode(Settings().GetElapse7SegMode()) ? times.playedThisRun : times.playedInTotal;
        // It is counted in days, in which a whole second may fall just short.
        return RoundHalfAwayFromZero(WithinOr(seconds, 0, kLongest, 0.0) * 1000) / 1000;
    }
};

}  // namespace

ElementPtr MakeElement(const TCSTFunc7Seg& function, const ElementSetup& setup) {
    if (function.code == FunctionCode::PeakDigit || function.code == FunctionCode::VUDigit) {
        return std::make_unique<LevelDigit>(function, setup);
    }
    // TimeDigit takes any code but PlayTimeDigit for the elapsed time.
    return std::make_unique<TimeDigit>(function, setup);
}

}  // namespace sorvex::custom
