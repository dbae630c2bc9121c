/*
 * Loads the button images, places the row in a view, and finds and draws single buttons. The value
 * of a PlayButton serves as the index for its name, its images and its place in the row, so these
 * must keep the same order. Place must come before hit tests and drawing, which both work from
 * bounds_.
 */
#include "plugin/PlayButtons.h"

#include <algorithm>

#include "foundation/Numbers.h"

namespace sorvex {
namespace {

constexpr Size kButtonSize{29, 27};
constexpr Size kGap{4, 2};
constexpr int kPitch = kButtonSize.width + kGap.width;
// Ten buttons at a pitch of 33 and a last gap of 4 make 334 wide; 27 and two gaps of 2 make 31
// high.
constexpr Size kRowSize{kPlayButtonCount * kPitch + kGap.width, kButtonSize.height + 2 * kGap.height};

constexpr std::array<const wchar_t*, kPlayButtonCount> kResourceNames{
    L"INTROPLAY",  L"REWIND_SEC", L"FORWARD_SEC", L"REPEAT", L"ABREPEAT",
    L"SPEED_DOWN", L"SPEED",      L"SPEED_UP",    L"INFO",   L"SETTING"};

Bitmap LoadIconBitmap(std::wstring_view name, int state) {
    return Bitmap::FromAlphaResource(Format(L"ICON_{}_{}", name, state).c_str());
}

}  // namespace

PlayButtons::PlayButtons() {
    for (int i = 0; i < kPlayButtonCount; ++i) {
        // The number of images loaded here is also the number of states that Draw cycles through.
        const int states = PlayButton{i} == PlayButton::ABRepeat ? 3 : 2;
        for (int state = 0; state < states; ++state) bitmaps_[i].push_back(LoadIconBitmap(kResourceNames[i], state));
    }
}

void PlayButtons::Place(const Rect& view, ControlPosition position) {
    // The positions run left, centre, right through the top, the bottom and the middle row.
    const auto index =
        static_cast<std::size_t>(KnownOr(position, ControlPosition::MiddleRight, ControlPosition::Center));
    const Size spare{view.Width() - kRowSize.width, view.Height() - kRowSize.height};
    const std::array columns{0, spare.width / 2, spare.width};
    const std::array rows{0, spare.height, spare.height / 2};
    // In a view of 400 by 300 the spare room is 66 by 269. Index 5 picks column 2 and row 1, which
    // puts the row 66 to the right and 269 down, in the bottom right corner.
    bounds_ = Rect::At(view.TopLeft() + Point{columns[index % 3], rows[index / 3]}, kRowSize);
}

std::optional<PlayButton> PlayButtons::ButtonAt(Point point) const {
    // A point in a gap between two buttons belongs to neither.
    for (int i = 0; i < kPlayButtonCount; ++i) {
        if (BoundsOf(PlayButton{i}).Contains(point)) return PlayButton{i};
    }
    return std::nullopt;
}

void PlayButtons::Draw(Canvas& target, PlayButton button, int state, bool pressed) const {
    const std::vector<Bitmap>& looks = bitmaps_[static_cast<std::size_t>(button)];
    // The remainder leads from the last state back to the first: a pressed ABRepeat in state 2
    // shows image 0.
    const Bitmap& look = looks[(state + pressed) % looks.size()];
    target.DrawWithAlpha(BoundsOf(button).TopLeft(), look, look.Bounds());
}

void PlayButtons::ShowRate(double rate) {
    constexpr int kLargestWholeDigit = 3;
    // The nudge keeps a rate that binary holds just short of a half from rounding down.
    const int tenths = SafeRound(std::max(rate, 0.0) * 10 + 1e-6);
    // Both images get the digits, since Draw may pick either. A rate of 1.2 gives 12 tenths, drawn
    // as 1 and 2.
    for (int state = 0; Bitmap & look : bitmaps_[static_cast<std::size_t>(PlayButton::Speed)]) {
        const Bitmap tenth = LoadIconBitmap(Format(L"DOT{}", tenths % 10), state);
        // The increment stands in the last use of state, so both digits of one image come from the
        // same state.
        const Bitmap whole = LoadIconBitmap(Format(L"NUM{}", std::min(tenths / 10, kLargestWholeDigit)), state++);
        look.Copy({12, 10}, tenth, tenth.Bounds());
        look.Copy({5, 10}, whole, whole.Bounds());
    }
}

Rect PlayButtons::BoundsOf(PlayButton button) const {
    // Repeat, with value 3, begins 4 + 3 * 33 = 103 from the left of the row and 2 from its top.
    return Rect::At(bounds_.TopLeft() + Point{kGap.width + static_cast<int>(button) * kPitch, kGap.height},
                    kButtonSize);
}

}  // namespace sorvex
