/*
 * Checks which frequency range an axis covers and where its ticks fall. The range in use comes
 * from the stored limits, cut to what the media can carry, and the tick functions then turn that
 * range and a length in pixels into positions. Ranges and lengths that leave nothing to divide
 * give no ticks.
 */
#include "meters/common/FrequencyAxis.h"

#include "foundation/MediaInformation.h"
#include "meters/level/SpectrogramMeterProperty.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

TEST(FrequencyAxis, ReachesNoFurtherThanTheMedia) {
    const struct {
        bool limited;
        FrequencyRange stored;
        int low, high;
    } cases[] = {
        {false, {500, 900}, 60, 22050},    {true, {500, 900}, 500, 900},     {true, {500, 48000}, 500, 22050},
        {true, {30000, 40000}, 60, 22050}, {true, {5000, 1000}, 5000, 5000},
    };
    TSpectrogramMeterProperty settings;
    for (const auto& [limited, stored, low, high] : cases) {
        settings.SetLimitationSamplingRange(limited);
        settings.SetSamplingRange(stored);
        EXPECT_EQ(FrequencyAxis::InUse(settings, settings), (FrequencyAxis{low, high, true})) << stored.low;
    }

    TMediaInformation::SetAudioFormat(2, 192000);
    // Half of 192000 is 96000, yet the upper edge stays at 48000.
    EXPECT_EQ((FrequencyAxis{47000, 48000}.Moved(RangePart::High, 20000)), (FrequencyRange{47000, 48000}));
}

TEST(FrequencyAxis, TicksFallOnRoundFrequencies) {
    std::vector<int> frequencies;
    for (const FrequencyTick tick : FrequencyAxis{60, 22050}.LogarithmicTicks(1000))
        frequencies.push_back(tick.frequency);
    EXPECT_EQ(frequencies, (std::vector{100,  200,  300,  400,  500,  600,  700,  800,  900,   1000,
                                        2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000}));
    // The lower end itself gets no tick, so index 8 is 1000, halfway along a logarithmic axis from
    // 100 to 10000.
    EXPECT_EQ((FrequencyAxis{100, 10000}.LogarithmicTicks(200)[8]), (FrequencyTick{1000, 100}));
    // One pixel is 10 Hz, so 800 lies at (800 - 60) / 10 = 74. Linear ticks come from the highest
    // down.
    EXPECT_EQ((FrequencyAxis{60, 1060}.LinearTicks(100, 4)), (std::vector<FrequencyTick>{{800, 74}, {400, 34}}));

    EXPECT_TRUE((FrequencyAxis{60, 70}.LogarithmicTicks(-5).empty()));
    EXPECT_TRUE((FrequencyAxis{60, 60}.LogarithmicTicks(100).empty()));
    EXPECT_TRUE((FrequencyAxis{60, 60}.LinearTicks(100, 4).empty()));
    EXPECT_TRUE((FrequencyAxis{60, 22050}.LinearTicks(8, 0).empty()));
}

}  // namespace
}  // namespace sorvex::test
