/*
 * Paints the visible lyrics rows and keeps a Look for each row, so that an unchanged row costs no
 * drawing. DrawRows derives the new look from the time and the old look, and DrawRow paints the
 * difference. A changed scroll position clears the whole area and repaints all rows in view. The
 * layout is fixed at construction, so another layout needs another painter.
 */
#include "meters/other/lyrics/LyricsPainter.h"

#include <algorithm>

namespace sorvex {

// The row count must cover the rows later given to DrawRows, because looks_ is indexed by row.
LyricsPainter::LyricsPainter(LyricsLayout layout, const LyricsStyle& style, std::size_t rowCount)
    : layout_(std::move(layout)), style_(style), looks_(rowCount) {}

void LyricsPainter::DrawRows(const Channel& channel, std::span<const TLyricsDisplay> rows, const ScrollPosition& scroll,
                             std::optional<LyricsTime> time) {
    const Rect& area = layout_.textRect;
    const int height = layout_.view.rowHeight;
    const bool moved = drawnAt_ != scroll;
    if (moved) channel.canvas.FillRect(area, style_.background);
    // A jump also forgets the wipes, so no sung row lingers after it. A smooth scroll keeps them,
    // and the row just sung stays filled while it moves away.
    if (drawnAt_ && drawnAt_->topLine != scroll.topLine && !scroll.smooth) std::ranges::fill(looks_, Look{});
    drawnAt_ = scroll;

    channel.canvas.SetFont(layout_.font);
    channel.canvas.SetBrushClear();
    int top = area.top + scroll.offset % height;
    for (int i = scroll.topLine - scroll.offset / height; i < std::ssize(rows) && top < area.bottom; ++i) {
        const Look look = LookOf(channel.canvas, rows[i], looks_[i], time);
        // After a move the area is blank, though looks_ still holds the old look that LookOf
        // needed.
        const Look onScreen = moved ? Look{} : looks_[i];
        if (look != onScreen)
            DrawRow(channel, {area.left, top, area.right, top + height}, rows[i].text, look, onScreen);
        looks_[i] = look;
        top += height;
    }
}

LyricsPainter::Look LyricsPainter::LookOf(const Canvas& canvas, const TLyricsDisplay& row, Look drawn,
                                          std::optional<LyricsTime> time) const {
    using enum Look::Kind;
    const RowState state = time ? row.GetRowState(*time) : RowState{};
    if (state.phase == RowPhase::BeingSung) {
        return style_.wipes ? Look{Wiped, WipeEdge(canvas, row.text, state.wipe)} : Look{Active};
    }
    // Only a row that was being sung can have been drawn as wiped, so it has a first occurrence
    // and a time is given. The order of the tests relies on this.
    const bool lingers = state.phase == RowPhase::Sung && drawn.kind == Wiped && row.occurrences.front().end >= *time;
    return lingers ? Look{Wiped, layout_.textRect.right} : Look{Inactive};
}

int LyricsPainter::WipeEdge(const Canvas& canvas, std::wstring_view text, const Wipe& wipe) const {
    const Rect& area = layout_.textRect;
    const int spare = area.Width() - canvas.TextExtent(text).width;
    const int indent = style_.alignment == TextAlignment::Center ? spare / 2
                       : style_.alignment == TextAlignment::Left ? 0
                                                                 : spare;
    // In 64 bits, since the width is multiplied by up to 10,000. A segment 30 wide at progress
    // 5,000, after 40 pixels of text, puts the edge 55 pixels into the text.
    const std::int64_t segment = canvas.TextExtent(text.substr(wipe.from, wipe.to - wipe.from)).width;
    const std::int64_t sung =
        canvas.TextExtent(text.substr(0, wipe.from)).width + segment * wipe.progress / Wipe::kWhole;
    // The inner max keeps the bounds in order when the margins leave no width, as clamp requires.
    return static_cast<int>(
        std::clamp<std::int64_t>(area.left + indent + sung, area.left, std::max(area.left, area.right)));
}

void LyricsPainter::DrawRow(const Channel& channel, const Rect& rect, std::wstring_view text, Look look,
                            Look onScreen) const {
    using enum Look::Kind;
    Canvas& canvas = channel.canvas;
    // Each part draws the whole text in the full row and clips it, so the two colors of a wipe
    // meet without shifting a letter.
    const auto paint = [&](int left, int right, Color color) {
        const Rect part = Rect{left, rect.top, right, rect.bottom}.Intersection(layout_.textRect);
        if (part.IsEmpty()) return;
        if (onScreen.kind != NotDrawn) canvas.FillRect(part, style_.background);
        canvas.IntersectClip(part);
        canvas.SetTextColor(color);
        canvas.TextIn(rect, text, AlignmentFlag(style_.alignment) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        canvas.SetClip(channel.clip);
    };
    if (look.kind != Wiped) return paint(rect.left, rect.right, look.kind == Active ? style_.active : style_.inactive);

    // A wipe that moves on, or back after a seek, changes only what it passes over.
    const bool moves = onScreen.kind == Wiped;
    // From edge 100 to 120 the first call paints the 20 pixels and the second has an empty part;
    // back from 100 to 80 it is the other way round.
    paint(moves ? onScreen.edge : rect.left, look.edge, style_.active);
    paint(look.edge, moves ? onScreen.edge : rect.right, style_.activeRow);
}

}  // namespace sorvex
