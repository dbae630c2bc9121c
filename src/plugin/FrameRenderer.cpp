#include "plugin/FrameRenderer.h"

#include "engine/drawing/TextLayout.h"
#include "foundation/FrameRateInfo.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

void PublishSize(std::wstring_view name, const Rect& rect) {
    TSorvexInformation::SetSharedValue(name, Format(L"{}x{}", rect.Width(), rect.Height()));
}

void DrawEmptyPresetHint(Canvas& target, const Rect& playView) {
    target.SetFont({.size = 10});
    target.SetTextColor(kWhite);
    target.SetBrushColor(kBlack);
    DrawAlignedTextW(target, playView, TSTR::Etc(EtcText::EmptyPresetHint), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

}  // namespace

FrameRenderer::~FrameRenderer() {
    Attempt([this] { CountPlayingTime(false); });
}

void FrameRenderer::Render(TCustomPreset& preset, const TimedLevel& block, HDC dc, const Rect& rect) {
    TFrameRateInfo::CountFrame();
    const bool settingsChanged = preset.IsMode(PresetMode::Play) && TSorvexInformation::SettingsChanged();
    CountPlayingTime(block.state == PlayState::Playing);
    const Rect playView = rect;
    analyzer_.AnalyzeLevels(block, TLevelsData::GetLevels());
    if (playView != lastPlayView_) PublishPlayView(rect, playView);

    BorrowedCanvas screen(dc);
    if (preset.GetMeterCount() > 0) {
        backBuffer_.reset();
        Paint(screen, preset, rect, playView, settingsChanged);
    } else {
        if (!backBuffer_) backBuffer_.emplace();
        backBuffer_->SetSize(rect.Extent());
        SetWindowOrgEx(backBuffer_->Handle(), rect.left, rect.top, nullptr);
        redraw_ = true;
        Paint(*backBuffer_, preset, rect, playView, settingsChanged);
        screen.Copy(rect.TopLeft(), *backBuffer_, rect);
    }
    lastPlayView_ = playView;
    redraw_ = false;
}

void FrameRenderer::CountPlayingTime(bool playing) {
    if (std::exchange(elapsedRunning_, playing) == playing) return;
    playing ? TSorvexInformation::StartElapsed() : TSorvexInformation::StopElapsed();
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
        if (!playView.IsEmpty()) target.ExcludeClip(playView);
        target.FillRect(rect, TSorvexInformation::GetBackgroundColor());
    }
    if (backBuffer_ && preset.GetMeterCount() == 0) DrawEmptyPresetHint(target, playView);
}

}  // namespace sorvex
