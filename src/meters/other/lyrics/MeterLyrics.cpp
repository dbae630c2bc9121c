/*
 * Lays out, draws and scrolls the lyrics that source_ supplies. A layout turns the loaded lyrics
 * into timeline_ and then painter_, whose view in turn limits topLine_. A draw polls the source
 * first and lays out again when that reports news. topLine_ is shared between automatic scrolling,
 * which overwrites it at each draw, and dragging, which turns automatic scrolling off and moves
 * the line itself.
 */
#include "meters/other/lyrics/MeterLyrics.h"

#include "foundation/Library.h"
#include "foundation/Playback.h"
#include "meters/common/MeterMenus.h"
#include "meters/other/lyrics/LyricsFileMenu.h"

namespace sorvex {
namespace {

// Whole milliseconds, kept within 0 and kLatestLyricsTime: 12.5 seconds become 12500, and a
// negative position becomes 0.
LyricsTime FromSeconds(double seconds) {
    return std::clamp(SaturatingCast<int>(seconds * 1000), 0, kLatestLyricsTime);
}

// Without a player core the time comes from the level block's stamp, at 10,000 stamps to the
// millisecond: 25,000,000 gives 2500.
LyricsTime PlaybackTime(const TLevels& levels) {
    constexpr int kStampsPerMs = 10'000;
    return TMediaInformation::GetPlayerCore() ? FromSeconds(Playback::Position())
                                              : levels.TimedLevelPtr->timeStamp / kStampsPerMs;
}

// Without media the duration stays empty, which keeps an unknown length apart from a length of 0.
RowRules RulesOf(const IPropLyricsProps& settings) {
    return {settings.GetHideNotHaveTag(), settings.GetExclusionBlankLine(), settings.GetScrollTime(),
            Playback::HasMedia() ? std::optional(FromSeconds(Playback::Duration())) : std::nullopt};
}

std::wstring_view StateText(LyricsState state) {
    switch (state) {
        case LyricsState::Searching: return L"searching...";
        case LyricsState::NotFound: return L"not found";
        case LyricsState::NotExist: return L"not exist";
        default: return {};
    }
}

}  // namespace

TMeterLyrics::TMeterLyrics(MeterSetup setup) : StandardMeter(std::move(setup)) {
    StartLyrics(false);
}

// An open menu is about the files of the media before.
void TMeterLyrics::MediaChanged() {
    DismissContextMenu();
    StartLyrics(false);
}

// When the source declines to start, the scroll position and the layout stay as they are. Only the
// Search menu item forces a start; the constructor and a change of media do not.
void TMeterLyrics::StartLyrics(bool force) {
    if (!source_.Start(force)) return;
    topLine_ = 0;
    autoScroll_ = true;
    InvalidateLayout();
}

void TMeterLyrics::LayOutChannel(const Channel& channel, std::monostate&) {
    channel.canvas.FillRect(channel.rect, GetBackgroundColor());
    if (source_.State() != LyricsState::Loaded) {
        // Without rows DrawChannel returns before it paints, so the state text stays on the
        // canvas.
        timeline_ = {};
        return DrawStateText(channel);
    }
    // The order matters: the painter's layout needs the new rows, and View() reads that layout, so
    // topLine_ can be limited only after both are replaced. A line left over from longer lyrics is
    // brought back into range here.
    timeline_ = {BuildRows(source_.Lyrics(), RulesOf(Settings())), Settings().GetSortType()};
    painter_ = {LayoutRows(Settings(), timeline_.Rows(), channel.rect), GetStyle(), timeline_.Rows().size()};
    topLine_ = timeline_.LimitTopLine(topLine_, View());
}

void TMeterLyrics::DrawChannel(const Channel& channel, std::monostate& data, const TLevels& levels) {
    if (source_.Poll()) {
        // Newly loaded lyrics follow the playback again, even if the user had dragged the view
        // while the search was running.
        if (source_.State() == LyricsState::Loaded) autoScroll_ = true;
        LayOutChannel(channel, data);
    }
    if (timeline_.Rows().empty()) return;

    const auto time = levels.IsPlaying() ? std::optional(PlaybackTime(levels)) : std::nullopt;
    // A dragged view stands on a whole row, with no pixel offset and no smooth scrolling.
    ScrollPosition scroll{topLine_};
    if (autoScroll_) {
        scroll = time ? timeline_.CalcScrollPosition(*time, View(), Settings().GetSmoothScroll())
                      : ScrollPosition{timeline_.RestLine(View())};
        // Kept up to date so that a drag, or switching automatic scrolling off, goes on from the
        // line last shown.
        topLine_ = scroll.topLine;
    }
    painter_.DrawRows(channel, timeline_.Rows(), scroll, time);
}

void TMeterLyrics::DrawStateText(const Channel& channel) const {
    channel.canvas.SetFont(painter_.Layout().font);
    channel.canvas.SetBrushClear();
    channel.canvas.SetTextColor(GetColor(ColorSlot::Inactive));
    channel.canvas.TextIn(channel.rect, StateText(source_.State()), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

LyricsStyle TMeterLyrics::GetStyle() const {
    return {.background = GetBackgroundColor(),
            .inactive = GetColor(ColorSlot::Inactive),
            .active = GetColor(ColorSlot::Active),
            .activeRow = GetColor(ColorSlot::ActiveRow),
            .alignment = KnownOr(LowSevenBits(Settings().GetAlignment()), TextAlignment::Right),
            .wipes = source_.Lyrics().HasWordTags()};
}

void TMeterLyrics::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    TLyricsSearch& search = source_.Search();
    AddLyricsFileMenu(menu, source_, settings);
    menu.Add(TSTR::Name(NameText::Search), [this] { StartLyrics(true); });
    menu.Add(TSTR::Name(NameText::RebuildCache), [&search] { search.RemakeLyricsCache({.force = true}); }).enabled =
        search.GetUseFileCache();
    // Switching it off leaves the view where it stands. After switching it on, the next draw works
    // out topLine_ from the playback or the rest line.
    menu.AddCheck(TSTR::Name(NameText::AutoScroll), autoScroll_, [this](bool on) {
        autoScroll_ = on;
        if (on) topLine_ = 0;
    });
    menu.AddSeparator();

    AddChoiceMenu(menu, NameText::TextAlignmentHorz, Stored(settings, &P::GetAlignment, &P::SetAlignment),
                  {ValueText::TextCenter, ValueText::TextLeft, ValueText::TextRight});
    AddChoiceMenu(menu, NameText::ActiveRowPosition, Stored(settings, &P::GetActiveRowPositon, &P::SetActiveRowPositon),
                  {ValueText::ActiveRowLower, ValueText::ActiveRowUpper});
    AddChoiceMenu(menu, NameText::SortByTagTime, Stored(settings, &P::GetSortType, &P::SetSortType),
                  {ValueText::None, ValueText::Ascending, ValueText::Descending});
    AddToggleItem(menu, NameText::SmoothScroll, Stored(settings, &P::GetSmoothScroll, &P::SetSmoothScroll));
    AddToggleItem(menu, NameText::HideUntaggedLines, Stored(settings, &P::GetHideNotHaveTag, &P::SetHideNotHaveTag));
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowFrame});
}

// The mouse capture is the only mark of a drag: it is taken on button down, IsDragging() asks for
// it, and releasing it ends the drag.
Handling TMeterLyrics::HandleMessage(WindowMessage& message) {
    switch (message.id) {
        case WM_SETCURSOR:
            if (timeline_.Rows().empty() || !PositionAt(message)) return Handling::PassedOn;
            SetCursor(HandCursors(IsDragging() ? HandCursor::Closed : HandCursor::Open));
            // TRUE tells Windows that the cursor has been set, so that it doesn't put another in
            // its place.
            message.result = TRUE;
            return Handling::Taken;
        case WM_LBUTTONDOWN:
            if (!PositionAt(message)) return Handling::PassedOn;
            SetMouseCapture();
            // The base line starts out empty, so a click without a movement leaves automatic
            // scrolling on.
            drag_ = {message.MousePoint().y};
            SetCursor(HandCursors(HandCursor::Closed));
            return Handling::Taken;
        case WM_MOUSEMOVE:
            // wParam must equal MK_LBUTTON exactly: with Shift, Ctrl or another button held as
            // well, the move is passed on. The test of the row height protects the division in
            // DragTo.
            if (!IsDragging() || message.wParam != MK_LBUTTON || View().rowHeight <= 0) return Handling::PassedOn;
            DragTo(message.MousePoint().y);
            return Handling::Taken;
        case WM_LBUTTONUP:
            if (!IsDragging()) return Handling::PassedOn;
            ReleaseMouseCapture();
            return Handling::Taken;
        default: return StandardMeter::HandleMessage(message);
    }
}

// Measures from where the drag began and not from the last move, so the remainders of the integer
// division don't add up. With a quantity of 1 and rows of 20 pixels, going from y 100 up to y 60
// moves the view 2 rows on, while 15 pixels move it by none.
void TMeterLyrics::DragTo(int y) {
    if (!drag_.baseLine) {
        autoScroll_ = false;
        drag_.baseLine = topLine_;
    }
    const int rows = (drag_.startY - y) * LowSevenBits(Settings().GetDragScrollQuantity()) / View().rowHeight;
    topLine_ = timeline_.LimitTopLine(*drag_.baseLine + rows, View());
}

}  // namespace sorvex
