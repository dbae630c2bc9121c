#pragma once

#include <optional>
#include <variant>

#include "meters/common/StandardMeter.h"
#include "meters/other/lyrics/LyricsPainter.h"
#include "meters/other/lyrics/LyricsSource.h"

namespace sorvex {

// The lyrics of what is playing, in rows that scroll and light up as they are sung. They can be dragged, too.
class TMeterLyrics final : public StandardMeter<TLyricsMeterProperty, std::monostate> {
public:
    explicit TMeterLyrics(MeterSetup setup);

    Handling HandleMessage(WindowMessage& message) override;

    LyricsState GetState() const { return source_.State(); }
    int GetTopLine() const { return topLine_; }

private:
    struct Drag {
        int startY = 0;
        std::optional<int> baseLine;  // the top line when the mouse first moved
    };

    void MediaChanged() override;
    void LayOutChannel(const Channel& channel, std::monostate&) override;
    void DrawChannel(const Channel& channel, std::monostate& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    void StartLyrics(bool force);
    void DrawStateText(const Channel& channel) const;
    LyricsStyle GetStyle() const;
    const LyricsView& View() const { return painter_.Layout().view; }
    bool IsDragging() const { return GetCaptureMeter() == this; }
    void DragTo(int y);

    LyricsSource source_{Settings()};
    LyricsTimeline timeline_;
    LyricsPainter painter_;
    bool autoScroll_ = true;
    int topLine_ = 0;
    Drag drag_;
};

}  // namespace sorvex
