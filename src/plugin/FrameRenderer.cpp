/*
 * Turns one block of sound into one painted frame. Render lays out the play view, measures the
 * levels and updates the controls, and only then paints, either straight on the given DC or by way
 * of a back buffer. The shared flag redraw_ gathers the reasons for a full repaint until Paint has
 * used it, and is cleared at the end of the frame. Playback rules come last, after the picture is
 * done.
 */
#include "plugin/FrameRenderer.h"

#include <algorithm>

#include "engine/drawing/TextLayout.h"
#include "foundation/FrameRateInfo.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

void PublishSize(std::wstring_view name, const Rect& rect) {
    TSorvexInformation::SetSharedValue(name, Format(L"{}x{}", rect.Width(), rect.Height()));
}

// The left and top margins are coordinates, wherever the rectangle begins.
Rect InsideMargins(const Rect& rect) {
    const TSorvexInformation& settings = TSorvexInformation::Instance();
    if (!settings.GetUseMargin()) return rect;
    const auto margin = [&](Edge edge) { return std::clamp(settings.GetMargin(edge), 0, kLargestMeterExtent); };
    const Point corner{margin(Edge::Left), margin(Edge::Top)};
    // With a rectangle of 0,0 to 400,300 and margins of 10, 20, 30 and 40 for left, top, right and
    // bottom, this gives 10,20 to 370,260. Margins that overlap give an empty rectangle, never an
    // inverted one.
    return {corner.x, corner.y, std::max(rect.right - margin(Edge::Right), corner.x),
            std::max(rect.bottom - margin(Edge::Bottom), corner.y)};
}

void DrawEmptyPresetHint(Canvas& target, const Rect& playView) {
    target.SetFont({.size = 10});
    target.SetTextColor(kWhite);
    target.SetBrushColor(kBlack);
    DrawAlignedTextW(target, playView, TSTR::Etc(EtcText::EmptyPresetHint), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

}  // namespace

FrameRenderer::~FrameRenderer() {
    // Stops the elapsed clock if it still runs. An exception that left a destructor would end the
    // program, hence Attempt.
    Attempt([this] { CountPlayingTime(false); });
}

void FrameRenderer::Render(TCustomPreset& preset, const TimedLevel& block, HDC dc, const Rect& rect) {
    TFrameRateInfo::CountFrame();
    // SettingsChanged is asked in play mode only, because the mode test comes first.
    const bool settingsChanged = preset.IsMode(PresetMode::Play) && TSorvexInformation::SettingsChanged();
    CountPlayingTime(block.state == PlayState::Playing);
    const Rect playView = LayOutPlayView(rect);
    analyzer_.AnalyzeLevels(block, TLevelsData::GetLevels());
    // lastPlayView_ is stored near the end of Render, so an unchanged view is not published again.
    if (playView != lastPlayView_) PublishPlayView(rect, playView);
    controls_.Update(playView.IsEmpty() ? rect : playView, preset);

    BorrowedCanvas screen(dc);
    if (preset.GetMeterCount() > 0 && !controls_.IsShown()) {
        // What lay over the preset may have reached into the margins.
        if (backBuffer_) redraw_ = true;
        backBuffer_.reset();
        Paint(screen, preset, rect, playView, settingsChanged);
    } else {
        if (!backBuffer_) backBuffer_.emplace();
        backBuffer_->SetSize(rect.Extent());
        // Moves the origin so that rect's corner falls on the bitmap's first pixel. Paint can then
        // use the same coordinates for both targets, and the copy below can name rect as its
        // source.
        SetWindowOrgEx(backBuffer_->Handle(), rect.left, rect.top, nullptr);
        // The buffer still holds the buttons or the hint of the frame before, so everything is
        // painted anew.
        redraw_ = true;
        Paint(*backBuffer_, preset, rect, playView, settingsChanged);
        screen.Copy(rect.TopLeft(), *backBuffer_, rect);
    }
    lastPlayView_ = playView;
    redraw_ = false;
    controls_.ApplyPlaybackRules();
}

void FrameRenderer::CountPlayingTime(bool playing) {
    // Acts only when the state changes: a run of playing frames starts the clock once, and the
    // first other frame stops it.
    if (std::exchange(elapsedRunning_, playing) == playing) return;
    playing ? TSorvexInformation::StartElapsed() : TSorvexInformation::StopElapsed();
}

Rect FrameRenderer::LayOutPlayView(const Rect& rect) {
    if (!TSorvexInformation::Instance().GetShowInformation()) {
        strip_.reset();
        return InsideMargins(rect);
    }
    if (!strip_) strip_.emplace();
    return strip_->LayOut(rect, InsideMargins(rect));
}

void FrameRenderer::PublishPlayView(const Rect& rect, const Rect& playView) {
    redraw_ = true;
    TSorvexInformation::SetPlayViewRect(playView);
    PublishSize(L"PlayviewSize", rect);
    PublishSize(L"PresetSize", playView);
}

void FrameRenderer::Paint(Canvas& target, TCustomPreset& preset, const Rect& rect, const Rect& playView,
                          bool settingsChanged) {
    preset.Render({target, playView, TLevelsData::GetLevels(), redraw_});
    if (redraw_ || settingsChanged) {
        const SavedDC unclip(target.Handle());
        // Keeps the background off the preset that was just painted. The clip must end with this
        // block, since the hint and the controls below are drawn inside the play view.
        if (!playView.IsEmpty()) target.ExcludeClip(playView);
        target.FillRect(rect, TSorvexInformation::GetBackgroundColor());
    }
    // Comes after the background fill, which would otherwise cover the strip.
    if (strip_) strip_->Draw(target);
    if (backBuffer_ && preset.GetMeterCount() == 0) DrawEmptyPresetHint(target, playView);
    controls_.Draw(target);
}

}  // namespace sorvex
