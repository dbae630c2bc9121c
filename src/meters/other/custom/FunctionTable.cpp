/*
 * Decodes a palette into typed functions. WalkTable steps through the entries from 0 and cuts them
 * into records by each code's shape, and ReadFunction turns a record into the matching type,
 * picking its numbers out of the red, green and blue bytes. A second pass hands the thresholds of
 * PeakLevels records to the bars linked to them. Nothing is reported as an error.
 */
#include "meters/other/custom/FunctionTable.h"

#include <algorithm>
#include <array>

#include "foundation/LevelScale.h"
#include "foundation/aspects/PeakSegmentAspect.h"

namespace sorvex::custom {
namespace {

constexpr int kLastEntry = 244;
constexpr int kAnySound = 1;

// Only the upper bound is tested: Limit(21, 20) gives 0, not 20, and a negative number comes
// through unchanged.
template <class T>
constexpr T Limit(int value, T max) {
    return static_cast<T>(value <= static_cast<int>(max) ? value : 0);
}

// The three bytes of a palette entry, and what they can stand for together.
struct Entry {
    int r;
    int g;
    int b;

    int Unsigned() const { return r + 256 * g; }
    // Reads the same 16 bits as two's complement: red 166 and green 255 make 65446, which is -90.
    int Signed() const { return static_cast<std::int16_t>(Unsigned()); }
    // Two signed numbers of 12 bits.
    Point AsPoint() const {
        // Carries bit 11 upward as the sign: 0xFFF becomes 0x7FF - 0x800 = -1, while 5 becomes
        // 0x805 - 0x800 = 5.
        const auto extend = [](int bits) { return (bits ^ 0x800) - 0x800; };
        // Green is shared: its low four bits top up x, its high four start y. Red 10, green 0x21
        // and blue 3 give x = 266 and y = 50.
        return {extend(r + 256 * (g & 15)), extend((g >> 4) + 16 * b)};
    }
};

// How a function lies in the table.
struct Shape {
    int heads;           // the entries before its data
    int reach;           // the table ends unless the entry this far behind the first exists
    int fixedCount = 0;  // of data entries; without one the first entry's green byte gives it
};

constexpr Shape ShapeOf(FunctionCode code) {
    using enum FunctionCode;
    switch (code) {
        case PeakBar: return {2, 2, kPeakSegmentCount};
        case PeakLevels:
        case Gradient:
        case ScaledGradient: return {1, 1};
        // Two heads and seven data entries end at +8, yet the walk also asks for +9, so the last
        // place where a digit can start is 235.
        case PeakDigit:
        case VUDigit:
        case PlayTimeDigit:
        case ElapsedDigit: return {2, 9, 7};
        case SettingLamp: return {1, 1, 1};
        case PeakNeedle:
        case VUNeedle: return {2, 8, 6};
        default: return {2, 2};
    }
}

// One function as it stands in the palette.
struct Record {
    const Palette& palette;
    FunctionCode code;
    int at;
    int first;
    int count;

    Entry EntryAt(int index) const { return {RedOf(palette[index]), GreenOf(palette[index]), BlueOf(palette[index])}; }
    Entry Head() const { return EntryAt(at); }
    Entry Parameter() const { return EntryAt(at + 1); }
    Entry Data(int index) const { return EntryAt(first + index); }

    Lamps WithMode(int colorMode) const { return {first, count, Limit(colorMode, kColorModeCount - 1)}; }
    Lamps ItsLamps() const { return WithMode(Parameter().b); }
};

Source ToSource(int byte) {
    return Limit(byte, Source::Right);
}

std::optional<SegmentLighting> ToLighting(int byte) {
    if (byte == 1) return SegmentLighting::Cumulative;
    if (byte == 2) return SegmentLighting::Simple;
    return std::nullopt;
}

int ToThreshold(Extended db) {
    return db < -40 ? kAnySound : DecibelToLevel(db);
}

TCSTFuncPEAK ReadPeakBar(const Record& record) {
    TCSTFuncPEAK bar{record.ItsLamps(), ToSource(record.Parameter().r), ToLighting(record.Parameter().g)};
    // A linked bar keeps these values if no PeakLevels record matches it, so all its segments then
    // share the lowest threshold.
    bar.thresholds.resize(record.count, kAnySound);
    if (record.code == FunctionCode::LinkedPeakBar) {
        bar.levelTableId = record.Head().b;
    } else {
        // The fixed count in ShapeOf sizes the vector, so it must be at least as large as the
        // number of defaults.
        std::ranges::transform(kDefaultPeakSegments, bar.thresholds.begin(), ToThreshold);
    }
    return bar;
}

// Each entry holds whole decibels below 0, and tenths.
void LinkPeakLevels(const Record& levels, std::vector<Function>& functions) {
    for (Function& function : functions) {
        auto* bar = std::get_if<TCSTFuncPEAK>(&function);
        // Both id and count must match, so the loop below stays within the bar's thresholds. A bar
        // that isn't linked has no id and never matches. Several bars may share one set of levels;
        // of two matching sets the later wins.
        if (!bar || bar->levelTableId != levels.Head().b || bar->lamps.count != levels.count) continue;
        for (int i = 0; i < levels.count; ++i) {
            // Whole 12 and tenths 5 give -12.5 dB; tenths above 10 count as 0.
            bar->thresholds[i] = ToThreshold(-(levels.Data(i).r + Limit(levels.Data(i).g, 10) / 10.0L));
        }
    }
}

TCSTFuncSPB ReadSpectrumBar(const Record& record) {
    constexpr std::array kFrequencies{60, 120, 240, 480, 720, 1000, 1500, 2000, 4000, 8000, 12000, 16000};
    const Entry parameter = record.Parameter();
    if (record.code == FunctionCode::StandardSpectrumBar) {
        return {record.ItsLamps(), ToSource(parameter.r), kFrequencies[Limit(parameter.g, kFrequencies.size() - 1)]};
    }
    // The frequency fills the parameter's red and green bytes, so the source moves to the head's
    // blue. A frequency outside the range becomes 0 rather than the nearest bound.
    return {record.ItsLamps(), ToSource(record.Head().b),
            InRange(parameter.Unsigned(), kLowestFrequency, kHighestFrequency)};
}

TCSTFunc7Seg ReadDigit(const Record& record) {
    const int lastDigit = record.code == FunctionCode::ElapsedDigit    ? 15
                          : record.code == FunctionCode::PlayTimeDigit ? 5
                                                                       : 4;
    return {record.ItsLamps(), record.code, Limit(record.Head().b, 2), Limit(record.Parameter().r, lastDigit),
            record.Parameter().g == 1};
}

TCSTFuncGrad ReadGradient(const Record& record) {
    struct Kind {
        int colorMode;
        bool steady = false;
        bool onlyWithFrame = false;
    };
    constexpr Kind kKinds[] = {
        {100, true}, {101, true}, {101, true, true}, {102, true}, {28}, {29}, {30}, {31},      {28, true}, {32}, {33},
        {34},        {35},        {33, true},        {36},        {37}, {38}, {39}, {36, true}};
    // Each stands for six kinds, one for each custom colour.
    constexpr Kind kScaledKinds[] = {{46}, {64}, {64, true}, {58}, {70}, {70, true}};

    if (record.code == FunctionCode::Gradient) {
        const Kind& kind = kKinds[Limit(record.Head().b, std::size(kKinds) - 1)];
        return {record.WithMode(kind.colorMode), kind.steady, kind.onlyWithFrame};
    }
    const int number = Limit(record.Head().b, 35);
    // Number 20 picks kind 3 and colour 2, hence mode 58 + 2 = 60; number 13 picks kind 2 and
    // colour 1, hence mode 65, steady.
    const Kind& kind = kScaledKinds[number / 6];
    return {record.WithMode(kind.colorMode + number % 6), kind.steady};
}

TCSTFuncColor ReadAnimation(const Record& record) {
    using enum AnimationKind;
    // The kinds that watch a threshold have three numbers each, one for each channel.
    constexpr std::array kKinds{
        RotateForward, RotateBackward, RotateToAndFro, GlowWithPeak,  GlowWithVU, FlashAtPeak, FlashAtPeak,
        FlashAtPeak,   FlickerAtPeak,  FlickerAtPeak,  FlickerAtPeak, FlashAtVU,  FlashAtVU,   FlashAtVU,
        FlickerAtVU,   FlickerAtVU,    FlickerAtVU,    Blink,         Pulse,      Breathe,     Sweep};
    const auto number = Limit(record.Parameter().r, std::ssize(kKinds) - 1);
    const AnimationKind kind = kKinds[number];
    const int option = record.Head().b;
    // The distance from the first number of the same kind: number 9 is FlickerAtPeak, which starts
    // at 8, so it watches 1, Left. Kinds with one number get 0, Combined.
    const auto channelByNumber = static_cast<Source>(number - (std::ranges::find(kKinds, kind) - kKinds.begin()));

    TCSTFuncColor animation{record.ItsLamps(), kind, Limit(record.Parameter().g, 50), channelByNumber};
    if (kind == GlowWithPeak || kind == GlowWithVU || kind == Sweep) animation.channel = ToSource(option);
    if (kind == FlashAtPeak || kind == FlickerAtPeak) animation.threshold = DecibelToLevel(-Limit(option, 20));
    if (kind == FlashAtVU || kind == FlickerAtVU) {
        // The byte is signed: 246 means -10. Values below -20 and values above 4 both turn into 4.
        animation.threshold = SignedByte(option) < -20 ? 4 : std::min(SignedByte(option), 4);
    }
    return animation;
}

// The subjects are numbered twice over; those of the second round also light while the player is stopped.
TCSTFuncProp ReadSettingLamps(const Record& record) {
    const bool gauge = record.code == FunctionCode::SettingGauge;
    const bool single = record.code == FunctionCode::SettingLamp;
    const int subjects = gauge ? kSettingGaugeCount : kSettingConditionCount;
    // A single lamp has no parameter entry, so its number and colour mode sit in the head. Among
    // the conditions, number 30 is subject 6 of the second round, since 30 - 24 = 6.
    const int number = Limit(single ? record.Head().g : record.Parameter().r, 2 * subjects - 1);
    return {record.WithMode(single ? record.Head().b : record.Parameter().g), gauge, number % subjects,
            number >= subjects};
}

TCSTFuncNeedle ReadNeedle(const Record& record) {
    // In the order of the data entries, and as many as the fixed count in ShapeOf. The Length
    // entry also carries the hue shift in its blue byte.
    enum Data { TopLeft, BottomRight, Pivot, StartAngle, SweepAngle, Length };
    const Point topLeft = record.Data(TopLeft).AsPoint();
    const Point bottomRight = record.Data(BottomRight).AsPoint();
    // If this is empty, the window is Everywhere, whatever kind the head names.
    const Rect rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    return {.code = record.code,
            .channel = ToSource(record.Head().g),
            .window = rect.IsEmpty() ? NeedleWindow::Everywhere : Limit(record.Head().b, NeedleWindow::OutsideEllipse),
            .windowRect = rect,
            .pivot = record.Data(Pivot).AsPoint(),
            .length = Limit(record.Data(Length).Signed(), 2047),
            .startAngle = InRange(record.Data(StartAngle).Signed(), -360, 360),
            .sweepAngle = InRange(record.Data(SweepAngle).Signed(), -360, 360),
            .width = Limit(record.Parameter().r, 20),
            .hueShift = Limit(record.Data(Length).b, kHlsMax),
            .showsHold = record.Parameter().b == 0};
}

Function ReadFunction(const Record& record) {
    using enum FunctionCode;
    const Entry parameter = record.Parameter();
    switch (record.code) {
        case PeakBar:
        case LinkedPeakBar: return ReadPeakBar(record);
        case VUBar: return TCSTFuncVU{record.ItsLamps(), ToSource(parameter.r), ToLighting(parameter.g)};
        case StandardSpectrumBar:
        case SpectrumBar: return ReadSpectrumBar(record);
        case PlayPosition:
            return TCSTFuncPlay{record.ItsLamps(), Limit(parameter.r, PlayStyle::RemainingWhilePlaying),
                                50 * Limit(parameter.g, 10)};
        case Gradient:
        case ScaledGradient: return ReadGradient(record);
        case Animation: return ReadAnimation(record);
        case SettingLamp:
        case SettingLamps:
        case SettingGauge: return ReadSettingLamps(record);
        case PeakNeedle:
        case VUNeedle: return ReadNeedle(record);
        // Only the four digit codes get here: WalkTable stops at End, and the caller keeps
        // PeakLevels back.
        default: return ReadDigit(record);
    }
}

std::vector<Record> WalkTable(const Palette& palette) {
    std::vector<Record> records;
    for (int at = 0; at < kLastEntry;) {
        const FunctionCode code = Limit(RedOf(palette[at]), FunctionCode::VUNeedle);
        const Shape shape = ShapeOf(code);
        if (code == FunctionCode::End || at + shape.reach > kLastEntry) break;

        const int first = at + shape.heads;
        const int room = kLastEntry + 1 - first;
        // A variable run is cut short: 12 entries from 240 become 5. A fixed one that doesn't fit
        // is dropped whole, and with a count of 0 the walk goes on right after the heads.
        int count = std::min(GreenOf(palette[at]), room);
        if (shape.fixedCount > 0) count = shape.fixedCount <= room ? shape.fixedCount : 0;
        if (count > 0) records.push_back({palette, code, at, first, count});
        at = first + count;
    }
    return records;
}

}  // namespace

FunctionTable ParseFunctionTable(const Palette& palette) {
    const std::vector<Record> records = WalkTable(palette);
    FunctionTable table;
    for (const Record& record : records) {
        table.codes.Set(record.code);
        if (record.code != FunctionCode::PeakLevels) table.functions.push_back(ReadFunction(record));
    }
    // Needs a pass of its own, since PeakLevels may stand before or after its bars in the table.
    for (const Record& record : records) {
        if (record.code == FunctionCode::PeakLevels) LinkPeakLevels(record, table.functions);
    }
    return table;
}

}  // namespace sorvex::custom
