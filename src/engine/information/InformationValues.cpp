/*
 * Turns the letters and tags of an information format into segments: a function that appends text,
 * and the interval in milliseconds at which that text is renewed. TagSegment tries the time tags
 * first, then the level tags, then the other built-in names, and takes whatever is left as the
 * name of a shared value. Building a segment mostly just binds its source, and the value is
 * fetched when append runs. Position and duration are not fetched there: they arrive in the
 * PlayerTimes that the caller has read, and AppendTime formats them.
 */
#include "engine/information/InformationValues.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/FrameRateInfo.h"
#include "foundation/Levels.h"
#include "foundation/Library.h"
#include "foundation/MediaInformation.h"
#include "foundation/Playback.h"
#include "foundation/SorvexInformation.h"
#include "platform/Locale.h"
#include "platform/NumberText.h"

namespace sorvex {
namespace {

constexpr Extended kEveryFrame = 0;
constexpr Extended kHalfSecond = 500;
constexpr Extended kSecond = 1000;
constexpr Extended kTenSeconds = 10000;

// The callable is copied into the segment and runs at every append, so the text follows its
// source. The player times are ignored, and usesPlayerTime therefore stays false.
TStringOrFunc Showing(auto value, Extended interval = kUntimedInterval) {
    return {[value](std::wstring& text, const PlayerTimes&) { text += value(); }, interval};
}

// A divisor of 0 leaves the number as it is. 44100 with a divisor of 1000 becomes 44.1, since the
// format drops decimals that are not needed.
std::wstring InUnits(Extended number, Extended divisor) {
    return FormatNumber(L"#,##0.##", divisor != 0 ? number / divisor : number);
}

enum class TimeStyle { Seconds, Tenths, Hours };

struct TimeTag {
    std::wstring_view name;
    Extended interval;
    TimeStyle style;
    double (*seconds)(const PlayerTimes&);
};

double Position(const PlayerTimes& times) {
    return times.position;
}

// The elapsed totals are multiplied by this because they count in days: 0.5 becomes 43200 seconds.
constexpr double kSecondsPerDay = 86400;

// At position 10.6 of 200.3 the playing time shows 10 seconds and the remaining time 200 - 10 =
// 190. Both change when the position reaches 11. The plain difference would already have changed
// at 10.3.
constexpr TimeTag kTimeTags[] = {
    {L"playtime", kHalfSecond, TimeStyle::Seconds, Position},
    {L"playtime2", kEveryFrame, TimeStyle::Tenths, Position},
    // From whole seconds, so that it changes together with the playing time.
    {L"remaintime", kHalfSecond, TimeStyle::Seconds,
     [](const PlayerTimes& t) { return std::trunc(t.duration) - std::trunc(t.position); }},
    {L"remaintime2", kEveryFrame, TimeStyle::Tenths, [](const PlayerTimes& t) { return t.duration - t.position; }},
    {L"duration", kUntimedInterval, TimeStyle::Seconds, [](const PlayerTimes& t) { return t.duration; }},
    {L"elapse", kHalfSecond, TimeStyle::Hours,
     [](const PlayerTimes&) { return TSorvexInformation::GetTotalElapsed() * kSecondsPerDay; }},
    {L"elapse2", kHalfSecond, TimeStyle::Hours,
     [](const PlayerTimes&) { return TSorvexInformation::GetSessionElapsed() * kSecondsPerDay; }},
};

const TimeTag* FindTimeTag(std::wstring_view tag) {
    const auto found = std::ranges::find(kTimeTags, tag, &TimeTag::name);
    return found != std::end(kTimeTags) ? found : nullptr;
}

// 83.4 seconds are 834 tenths and give 01:23.4 in the Tenths style where the locale separates with
// a colon. With suppressZeros the seconds lose their leading zero as well as the minutes, so 65
// seconds give 1:5. A negative time, as when the position has passed the duration, counts as 0.
void AppendTime(std::wstring& text, double time, TimeStyle style, bool suppressZeros) {
    // Read at the first call and then kept, so a later change of the locale's separator has no
    // effect until a restart.
    static const wchar_t separator = LocaleCharacter(LOCALE_STIME, L':');
    const std::wstring_view digits = suppressZeros ? L"0" : L"00";
    // The nudge keeps a time that binary holds just short of a tenth from losing it.
    const auto tenths = SaturatingCast<std::int64_t>(std::max(time, 0.0) * 10 + 1e-5);
    const std::int64_t seconds = tenths / 10;
    if (style == TimeStyle::Hours) text.append(FormatNumber(L"0", seconds / 3600)).push_back(L':');
    text.append(FormatNumber(digits, seconds / 60 % 60)).push_back(separator);
    text += FormatNumber(digits, seconds % 60);
    if (style == TimeStyle::Tenths) text += FormatNumber(L"0", tenths % 10).insert(0, 1, L'.');
}

// The tag is captured by reference, so it must be an element of kTimeTags, which lives as long as
// the program. The Hours style marks the elapsed times, whose functions ignore PlayerTimes, and so
// usesPlayerTime is false for them.
TStringOrFunc TimeSegment(const TimeTag& tag, bool suppressZeros) {
    return {[&tag, suppressZeros](std::wstring& text, const PlayerTimes& times) {
                AppendTime(text, tag.seconds(times), tag.style, suppressZeros);
            },
            tag.interval, tag.style != TimeStyle::Hours};
}

TStringOrFunc ClockSegment(ClockFormat format, Extended interval) {
    return {[format](std::wstring& text, const PlayerTimes&) { AppendClockText(text, format); }, interval};
}

// "peak-" and a channel, or "vu-", a channel and a response speed.
std::optional<TStringOrFunc> LevelSegment(std::wstring_view tag) {
    constexpr std::pair<int, std::wstring_view> kChannels[] = {{kLeft, L"l"}, {kRight, L"r"}, {kCombined, L"lr"}};
    constexpr std::wstring_view kSpeeds = L"hml";
    for (const auto& [channel, name] : kChannels) {
        if (tag == Format(L"peak-{}", name))
            return Showing([channel = channel] { return TLevelsData::GetPeakDBText(channel); }, kEveryFrame);
        for (const VUSensitivity speed : kVUSensitivities) {
            // The enum's value picks the letter, so the order of kSpeeds must match VUSensitivity.
            // The combined channel at speed value 0 gives "vu-lrh". The whole tag is compared, so
            // the channel name "l" cannot match the start of "lr".
            if (tag != Format(L"vu-{}{}", name, kSpeeds.substr(static_cast<std::size_t>(speed), 1))) continue;
            // The channel is copied into the closure because the segment outlives this function's
            // table.
            return Showing([channel = channel, speed] { return TLevelsData::GetVUDBText(channel, speed); },
                           kEveryFrame);
        }
    }
    return std::nullopt;
}

std::wstring VersionText() {
    using V = TVersionInfomation;
    return Format(L"{}.{}.{}.{}", V::GetMajor(), V::GetMinor(), V::GetRelease(), V::GetBuild());
}

}  // namespace

// Without media both times are 0, and negative readings are raised to 0. The position is not
// limited to the duration.
PlayerTimes PlayerTimes::Read() {
    if (!Playback::HasMedia()) return {};
    return {std::max(Playback::Position(), 0.0), std::max(Playback::Duration(), 0.0)};
}

TStringOrFunc LiteralSegment(std::wstring literal) {
    return {[literal = std::move(literal)](std::wstring& text, const PlayerTimes&) { text += literal; }};
}

TStringOrFunc LetterSegment(wchar_t code) {
    switch (code) {
        case L'T': return Showing(TMediaInformation::GetTitle);
        case L'A': return Showing(TMediaInformation::GetAuthor);
        case L'S': return Showing(TMediaInformation::GetSourceURL);
        case L'C': return Showing([] { return std::to_wstring(TMediaInformation::GetChannels()); });
        case L'D': return AttributeSegment(L"Description");
        case L'B': return AttributeSegment(L"WM/AlbumTitle");
        case L'R': return AttributeSegment(L"WM/TrackNumber");
        case L'Y': return AttributeSegment(L"WM/Year");
        case L'L': return Showing(Playback::PlaylistName);
        default: return {};
    }
}

TStringOrFunc SampleRateSegment(Extended divisor) {
    return Showing([divisor] { return InUnits(TMediaInformation::GetSampleRate(), divisor); });
}

// With a divisor, a value that parses as a number is scaled: "1500" and 1000 give 1.5. A value
// that does not parse is shown unchanged.
TStringOrFunc AttributeSegment(std::wstring name, Extended divisor) {
    return Showing([name = std::move(name), divisor] {
        std::wstring value = Playback::ItemInfo(name);
        const auto number = divisor != 0 ? ParseNumber(value) : std::nullopt;
        return number ? InUnits(*number, divisor) : value;
    });
}

bool IsTimeTag(std::wstring_view tag) {
    return FindTimeTag(tag) != nullptr;
}

TStringOrFunc TagSegment(std::wstring_view tag, bool suppressZeros) {
    if (const TimeTag* time = FindTimeTag(tag)) return TimeSegment(*time, suppressZeros);
    if (auto level = LevelSegment(tag)) return *level;
    // The version is formatted once, while the segment is built, and stored as a literal.
    if (tag == L"ver") return LiteralSegment(VersionText());
    if (tag == L"fps") return Showing([] { return FormatFixed(TFrameRateInfo::GetFrameRate(), 1); }, kSecond);
    if (tag == L"today") return ClockSegment(ClockFormat::ShortDate, kTenSeconds);
    if (tag == L"today2") return ClockSegment(ClockFormat::MonthAndDay, kTenSeconds);
    if (tag == L"now") return ClockSegment(ClockFormat::ShortTime, kHalfSecond);
    if (tag == L"now2") return ClockSegment(ClockFormat::LongTime, kHalfSecond);
    // Shows nothing, but its interval of 0 still counts for whoever reads the segment's interval.
    if (tag == L"nowait") return {.interval = kEveryFrame};
    if (tag == L"names") return Showing(TSorvexInformation::GetSharedValueNames);
    // The name is copied because the tag is only a view and the segment may outlive its text. The
    // reference return type avoids copying the shared value before it is appended.
    return Showing(
        [name = std::wstring(tag)]() -> auto& { return TSorvexInformation::GetSharedValue(name); }, kSecond);
}

}  // namespace sorvex
