/*
 * Builds palettes by hand, runs `ParseFunctionTable` over them and checks the functions and codes
 * that come out. An entry is read as three bytes, with the function's code in red; `Parse` lays
 * such entries into an empty palette and `Last` takes the final function as its own type. The
 * first tests pin down single rules: where lamps must end, what replaces a bad number, how levels
 * reach their bars. The last one feeds random palettes to `ExpectWithinBounds`, which states what
 * an element may rely on when it indexes.
 */
#include "meters/other/custom/FunctionTable.h"

#include <random>

#include "support/Support.h"

namespace sorvex::custom {
namespace {

// The entries stand from `at` on, behind a gradient that fills the table up to there.
FunctionTable Parse(std::initializer_list<std::array<int, 3>> entries, int at = 0) {
    Palette palette{};
    // The filler is a gradient in entry 0 with `at - 1` lamps, so for 229 it covers entries 1 to
    // 228 and the walk arrives exactly at 229. It appears in the resulting codes too.
    if (at > 0) palette[0] = MakeColor(12, at - 1, 0);
    for (const auto& [r, g, b] : entries) palette[at++] = MakeColor(r, g, b);
    return ParseFunctionTable(palette);
}

// The table must hold a function. If the last one is of another type, `std::get` throws and the
// test fails.
template <class Typed>
Typed Last(const FunctionTable& table) {
    return std::get<Typed>(table.functions.back());
}

TEST(FunctionTable, EndsWhereAFunctionDoesNotFit) {
    EXPECT_TRUE(Parse({{20, 5, 0}}).codes.IsEmpty());
    // The parameter is entry 230 and the 14 lamps are 231 to 244, the last that fit before 245.
    EXPECT_EQ(Last<TCSTFuncPEAK>(Parse({{1, 0, 0}}, 229)).lamps, (Lamps{231, 14}));
    // One entry later the lamps would reach 245, so the bar is left out. The walk goes on behind
    // its two entries and still finds the lamp at 232.
    EXPECT_EQ(Parse({{1, 0, 0}, {}, {15, 0, 0}}, 230).codes,
              (FunctionCodes{FunctionCode::Gradient, FunctionCode::SettingLamp}));
    // A bar with a free number of lamps is shortened instead: of ten asked for, 242 to 244 remain.
    EXPECT_EQ(Last<TCSTFuncPEAK>(Parse({{2, 10, 0}}, 240)).lamps, (Lamps{242, 3}));
    EXPECT_EQ(Last<TCSTFunc7Seg>(Parse({{8, 0, 0}}, 235)).lamps, (Lamps{237, 7}));
    // Lamps 238 to 244 would end before 245, yet the digit is refused. Digits and needles stop one
    // entry earlier than bars: a needle's eight entries may run from 236 to 243, not from 237 to
    // 244.
    EXPECT_FALSE(Parse({{8, 0, 0}}, 236).codes.Has(FunctionCode::PeakDigit));
    EXPECT_TRUE(Parse({{19, 0, 0}}, 236).codes.Has(FunctionCode::VUNeedle));
    EXPECT_FALSE(Parse({{19, 0, 0}}, 237).codes.Has(FunctionCode::VUNeedle));
    // One without data is stepped over.
    EXPECT_EQ(Parse({{4, 0, 0}, {}, {13, 0, 0}, {7, 1, 0}}).codes, FunctionCodes{FunctionCode::PlayPosition});
}

TEST(FunctionTable, ReadsWhatIsOutOfRangeAsZero) {
    // Source 3, lighting 3 and colour mode 115 are all out of range, and each falls back by itself
    // without spoiling the function.
    const auto bar = Last<TCSTFuncVU>(Parse({{4, 3, 0}, {3, 3, 115}}));
    EXPECT_EQ(bar.channel, Source::Combined);
    EXPECT_FALSE(bar.lighting);
    EXPECT_EQ(bar.lamps.colorMode, 0);
    // Code 5 takes a small number, and 12 falls back to 60. Code 6 takes the frequency itself, low
    // byte first: 0xBB80 is 48000 and accepted, while 48001 is not.
    EXPECT_EQ(Last<TCSTFuncSPB>(Parse({{5, 3, 0}, {0, 12, 0}})).frequency, 60);
    EXPECT_EQ(Last<TCSTFuncSPB>(Parse({{6, 3, 0}, {0x80, 0xBB, 0}})).frequency, 48000);
    EXPECT_EQ(Last<TCSTFuncSPB>(Parse({{6, 3, 0}, {0x81, 0xBB, 0}})).frequency, 0);

    // Points are packed as two signed 12-bit numbers. FF 2F 80 gives x = 0xFFF = -1 and y = 0x802
    // = 2050 - 4096 = -2046. The window's corners (5, 0) and (5, 16) enclose no width. The start
    // angle 0x0190 is 400 and becomes 0, while 0xFFA6 is a valid -90.
    const auto needle = Last<TCSTFuncNeedle>(Parse({{18, 2, 3},
                                                    {21, 0, 1},
                                                    {5, 0, 0},
                                                    {5, 0, 1},
                                                    {0xFF, 0x2F, 0x80},
                                                    {0x90, 1, 0},
                                                    {0xA6, 0xFF, 0},
                                                    {0xFB, 0xFF, 241}}));
    EXPECT_EQ(needle.window, NeedleWindow::Everywhere);
    EXPECT_EQ(needle.pivot, (Point{-1, -2046}));
    EXPECT_EQ(std::tie(needle.startAngle, needle.sweepAngle, needle.length, needle.width, needle.hueShift),
              std::tuple(0, -90, -5, 0, 0));
    EXPECT_FALSE(needle.showsHold);
}

TEST(FunctionTable, LinksPeakBarsToTheLastMatchingLevels) {
    // Code 3 lists levels for bars with the same number of lamps and the same blue byte. It is no
    // function itself, so the bar is `functions[0]`. The second list of four wins although it
    // stands behind the bar.
    const FunctionTable table = Parse({{3, 4, 7},
                                       {1, 0, 0},
                                       {1, 0, 0},
                                       {1, 0, 0},
                                       {1, 0, 0},
                                       {2, 4, 7},
                                       {},
                                       {},
                                       {},
                                       {},
                                       {},
                                       {3, 4, 7},
                                       {41, 0, 0},
                                       {40, 0, 0},
                                       {6, 5, 0},
                                       {6, 11, 0},
                                       {3, 1, 7},
                                       {},
                                       {2, 1, 8}});
    // The values fit decibels below 128, rounded up: 6.5 gives 60.6 and so 61, 6 gives 64.2 and so
    // 65. The tenth 11 is out of range and counts as 0. The list comes out in rising order.
    EXPECT_EQ(std::get<TCSTFuncPEAK>(table.functions[0]).thresholds, (std::vector{1, 2, 61, 65}));
    // No list carries the number 8, so this bar keeps its own threshold.
    EXPECT_EQ(Last<TCSTFuncPEAK>(table).thresholds, std::vector{1});
}

TEST(FunctionTable, DecodesKindsOfGradientsAndAnimations) {
    const std::array<int, 4> gradients[] = {{12, 3, 102, 1}, {12, 7, 31, 0},   {12, 13, 33, 1},
                                            {12, 18, 36, 1}, {12, 19, 100, 1}, {13, 5, 51, 0},
                                            {13, 12, 64, 1}, {13, 23, 63, 0},  {13, 35, 75, 1}};
    for (const auto& [code, kind, mode, steady] : gradients) {
        const auto gradient = Last<TCSTFuncGrad>(Parse({{code, 1, kind}}));
        EXPECT_EQ(std::pair(gradient.lamps.colorMode, int{gradient.steady}), std::pair(mode, steady))
            << code << ' ' << kind;
    }
    // Kind and option, then channel and threshold.
    const std::array<int, 4> animations[] = {{3, 2, 2, 0},    {6, 6, 1, 65}, {10, 21, 2, 128}, {11, 236, 0, -20},
                                             {15, 235, 1, 4}, {16, 5, 2, 4}, {19, 2, 0, 0},    {20, 1, 1, 0}};
    for (const auto& [kind, option, channel, threshold] : animations) {
        const auto animation = Last<TCSTFuncColor>(Parse({{14, 1, option}, {kind, 0, 0}}));
        EXPECT_EQ(std::pair(animation.channel, animation.threshold), std::pair(Source{channel}, threshold)) << kind;
    }
}

// What the elements index by: nothing of it may point past the table or past the lists they keep.
constexpr int kTableEnd = 245;

// Visits the function with its own type. The `requires` tests skip members that a type lacks, so a
// new type with `lamps` or `channel` is checked without a change here.
void ExpectWithinBounds(const Function& function) {
    std::visit(
        [](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (requires { typed.lamps; }) {
                EXPECT_GT(typed.lamps.count, 0);
                // Entry 0 can only hold a function's code, so no lamp may stand there.
                EXPECT_GT(typed.lamps.first, 0);
                EXPECT_LE(typed.lamps.first + typed.lamps.count, kTableEnd);
                EXPECT_LT(typed.lamps.colorMode, kColorModeCount);
            }
            if constexpr (std::is_same_v<T, TCSTFuncPEAK>) {
                // The list is parallel to the lamps, with one threshold for each.
                EXPECT_EQ(std::ssize(typed.thresholds), typed.lamps.count);
            } else if constexpr (std::is_same_v<T, TCSTFunc7Seg>) {
                EXPECT_EQ(typed.lamps.count, 7);
                EXPECT_LE(typed.source, 2);
                EXPECT_LE(typed.digit, typed.code == FunctionCode::ElapsedDigit    ? 15
                                       : typed.code == FunctionCode::PlayTimeDigit ? 5
                                                                                   : 4);
            } else if constexpr (std::is_same_v<T, TCSTFuncProp>) {
                EXPECT_LT(typed.subject, typed.gauge ? kSettingGaugeCount : kSettingConditionCount);
            } else if constexpr (std::is_same_v<T, TCSTFuncColor>) {
                EXPECT_LE(typed.speed, 50);
            }
            if constexpr (requires { typed.channel; }) {
                EXPECT_LE(static_cast<int>(typed.channel), 2);
            }
        },
        function);
}

// Any 1024 bytes make a table. Half the rounds keep to small codes, so that the walk goes on for longer.
TEST(FunctionTable, AnyPaletteIsATableWithinItsBounds) {
    // The seed is fixed, so a failure can be repeated.
    std::mt19937 random(2024);
    int functions = 0;
    for (int round = 0; round < 3000; ++round) {
        Palette palette;
        for (Color& entry : palette) {
            entry = random() & 0xFFFFFF;
            if (round % 2 == 0)
                entry = MakeColor(1 + static_cast<int>(random() % 19), GreenOf(entry) % 24, BlueOf(entry));
        }
        const FunctionTable table = ParseFunctionTable(palette);
        for (const Function& function : table.functions) ExpectWithinBounds(function);
        functions += static_cast<int>(table.functions.size());
    }
    // Guards the test itself: if the walks ended at once, the bounds would hold without having
    // been tried. More than one function per round on average is required.
    EXPECT_GT(functions, 3000);
}

}  // namespace
}  // namespace sorvex::custom
