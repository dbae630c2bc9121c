// The built-in faces print their scales by the rules by which the meters move. Each case works out from those
// rules alone where a printed mark must stand, then looks for the print there on the bare face, and for the needle
// or the lit segment there under a steady tone of that level.

#include <cmath>
#include <numbers>

#include "meters/level/faces/MeterDigitalVU.h"
#include "meters/level/faces/NeedleMeterProperty.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

constexpr Color kNeedle = 0x00FF39;
constexpr Color kLevel = 0xFF7777;
constexpr double kZeroVU = -9;  // dBFS, as stored by default

double Luminance(Color color) {
    return 0.299 * RedOf(color) + 0.587 * GreenOf(color) + 0.114 * BlueOf(color);
}

// The steady tone nearest to that many dBFS, as a level of 0..128, and the dBFS that it has.
std::pair<int, double> ToneOf(double dbfs) {
    const int level = static_cast<int>(std::lround(128 * std::pow(10.0, dbfs / 20)));
    return {level, 20 * std::log10(level / 128.0)};
}

// 0 degrees points left of the pivot and 90 up; a mark for a share s of full scale stands at 58 + 64 s.
double AngleOfShare(double share) {
    return 58 + 64 * share;
}

struct Dial {
    double x, y;  // the pivot pixel's centre

    double AngleOf(int px, int py) const { return std::atan2(y - (py + 0.5), x - (px + 0.5)) * 180 / std::numbers::pi; }
    Point At(double degrees, double radius) const {
        const double angle = degrees * std::numbers::pi / 180;
        return {static_cast<int>(std::floor(x - radius * std::cos(angle))),
                static_cast<int>(std::floor(y - radius * std::sin(angle)))};
    }
};

Dial DialOf(const wchar_t* face) {
    const TAnimationBmp bitmap(face);
    return {bitmap.GetFaceValue(214) + 0.5, bitmap.GetFaceValue(215) + 0.5};
}

// Where, within 1.5 degrees of `around`, the print between two radii stands out most from the face around it.
double StrongestMarkNear(const MeterRig& rig, int position, const Dial& dial, double around, double inner,
                         double outer) {
    const Rect face = rig.Bounds(position);
    std::vector<std::pair<double, double>> profile;
    for (double angle = around - 1.5; angle <= around + 1.5; angle += 0.05) {
        double sum = 0;
        for (double radius = inner; radius <= outer; radius += 0.5) {
            const Point at = dial.At(angle, radius);
            if (at.x >= 0 && at.y >= 0 && at.x < face.Width() && at.y < face.Height())
                sum += Luminance(rig.At(at + face.TopLeft()));
        }
        profile.emplace_back(angle, sum);
    }
    double mean = 0;
    for (const auto& [angle, sum] : profile) mean += sum / static_cast<double>(profile.size());
    return std::ranges::max(profile, {}, [&](const auto& p) { return std::abs(p.second - mean); }).first;
}

// The needle's direction, from all its pixels on the picture.
double NeedleAngle(const MeterRig& rig, const Dial& dial) {
    const Rect face = rig.Bounds(0);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < face.Height(); ++y) {
        for (int x = 0; x < face.Width(); ++x) {
            if (rig.At({x, y}) != kNeedle) continue;
            sum += dial.AngleOf(x, y);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

TEST(BuiltInFaces, NeedlesAndPrintedMarksStandWhereTheScaleSays) {
    struct Case {
        const wchar_t* kind;
        const wchar_t* face;
        std::vector<int> marks;  // as printed: dBFS on a peak face, VU on a VU face
        double inner, outer;     // the radii of the ticks
    };
    const Case cases[] = {
        {L"AnalogPeak", L"RES:APK_DEFAULT", {-20, -12, -9, -6, -4, -3, -2, -1, 0}, 143, 152},
        {L"AnalogPeak", L"RES:APK_CLASSIC", {-20, -12, -9, -6, -3, -2, -1, 0}, 88, 95},
        {L"AnalogVU", L"RES:AVU_DEFAULT", {-20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3, 4}, 143, 152},
        {L"AnalogVU", L"RES:AVU_CLASSIC", {-20, -10, -7, -5, -3, -1, 0, 1, 2, 3}, 88, 95},
    };
    SetFrameTheme({{24, 186, 160}});
    for (const Case& c : cases) {
        const bool vu = c.kind == std::wstring_view(L"AnalogVU");
        // The right end of a VU scale is +4 VU; that of a peak scale is full scale.
        const auto angleOf = [&](double reading) {
            return AngleOfShare(std::pow(10.0, (reading - (vu ? 4 : 0)) / 20));
        };
        MeterRig rig(c.kind, {});
        rig.Settings<IPropFaceFile>().SetFace(c.face);
        rig.Settings<IPropNeedleThickness>().SetNeedleThickness(NeedleThickness::Thin);
        rig.Settings<IPropBooleanProperties>().SetBoolValue(Option::ShowFrame, false);
        const Dial dial = DialOf(c.face);
        for (const int mark : c.marks) {
            const auto [level, dbfs] = ToneOf(vu ? mark + kZeroVU : mark);
            rig.sound.SetLevels(level, 0);
            rig.Draw(20);
            const double reading = vu ? dbfs - kZeroVU : dbfs;
            EXPECT_NEAR(NeedleAngle(rig, dial), angleOf(reading), 0.5) << c.face << ' ' << mark;
            // The second position shows the silent channel, and so the bare scale.
            EXPECT_NEAR(StrongestMarkNear(rig, 1, dial, angleOf(mark), c.inner, c.outer), angleOf(mark), 0.5)
                << c.face << ' ' << mark;
        }
    }
}

// The meter ends its scale at the whole level below that of +4 VU.
int SegmentOf(double vu) {
    const double fullScale = std::trunc(128 * std::pow(10.0, (kZeroVU + 4) / 20));
    return std::min(static_cast<int>(48 * 128 * std::pow(10.0, (vu + kZeroVU) / 20) / fullScale), 47);
}

TEST(BuiltInFaces, SegmentsLightUnderTheirPrintedMarks) {
    const struct {
        const wchar_t* face;
        int tickRow;
    } cases[] = {{L"RES:DVU_DEFAULT", 14}, {L"RES:DVU_CLASSIC", 36}};
    const int marks[] = {-20, -15, -10, -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4};
    SetFrameTheme({{24, 186, 160}});
    for (const auto& [name, tickRow] : cases) {
        MeterRig rig(L"DigitalVU", {});
        auto& settings = rig.Settings<TDigitalVUMeterProperty>();
        settings.SetFace(name);
        settings.SetChannel(ChannelMode::Left);
        settings.SetBoolValue(Option::ShowFrame, false);
        settings.SetFadeoutTime(0);

        // Where the face paints each segment with its first tone.
        const TAnimationBmp face(name);
        std::array<std::pair<int, int>, kVUSegmentCount> columns;
        std::array<Point, kVUSegmentCount> pixels;
        columns.fill({face.Width(), -1});
        for (int y = 0; y < face.Height(); ++y) {
            for (int x = 0; x < face.Width(); ++x) {
                const int entry = face.Image().Row(y)[x];
                if (entry >= kVUSegmentCount) continue;
                columns[entry] = {std::min(columns[entry].first, x), std::max(columns[entry].second, x)};
                pixels[entry] = {x, y};
            }
        }
        for (const int mark : marks) {
            const auto [level, dbfs] = ToneOf(mark + kZeroVU);
            rig.sound.SetLevels(level, level);
            rig.Draw(20);
            std::string lit;
            for (const Point at : pixels) lit += rig.At(at) == kLevel ? '#' : '.';
            std::string expected(kVUSegmentCount, '.');
            expected[SegmentOf(dbfs - kZeroVU)] = '#';
            EXPECT_EQ(lit, expected) << name << ' ' << mark;

            const auto [left, right] = columns[SegmentOf(mark)];
            const int pitch = right - left + 2;
            std::vector<double> row;
            for (int x = left - pitch; x <= right + pitch; ++x) row.push_back(Luminance(rig.At({x, tickRow})));
            std::vector<double> sorted = row;
            std::ranges::nth_element(sorted, sorted.begin() + std::ssize(sorted) / 2);
            const double median = sorted[sorted.size() / 2];
            const auto strongest =
                std::ranges::max_element(row, {}, [&](double luminance) { return std::abs(luminance - median); });
            const int x = left - pitch + static_cast<int>(strongest - row.begin());
            EXPECT_GT(std::abs(*strongest - median), 40) << name << ' ' << mark;
            EXPECT_TRUE(x >= left && x <= right)
                << name << ' ' << mark << ": " << x << " not in " << left << ".." << right;
        }
    }
}

}  // namespace
}  // namespace sorvex::test
