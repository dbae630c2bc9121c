/*
 * Runs a meter on generated sound. A timer drives it: a tick generates a frame, analyses it into
 * the shared levels of TLevelsData and paints the meter from them into the picture. SetProperty
 * creates the meter for a set and listens to that set; a change of the settings then leads to
 * LayOut, which places the meter again and asks for a full redraw. DropMeter ends both the
 * listening and the meter. Without a meter, the background alone is painted.
 */
#include "editor/pages/MeterPreview.h"

#include "engine/faces/FaceControl.h"
#include "engine/meter/MeterFactory.h"
#include "foundation/FrameRateInfo.h"
#include "foundation/Library.h"
#include "foundation/SorvexInformation.h"
#include "meters/common/FaceAspects.h"
#include "platform/Files.h"

namespace sorvex {
namespace {

constexpr UINT_PTR kFrameTimer = 1;

// Empty for a set without a face file, which also keeps the document icon from being drawn or
// clicked.
std::wstring FaceTextFileOf(const TMeterProperty& set) {
    const auto* face = dynamic_cast<const IPropFaceFile*>(&set);
    return face ? TFaceControl::GetFaceTextFile(face->GetFace()) : std::wstring();
}

}  // namespace

void LayoutMeter(TCustomMeter& meter, Size area) {
    const int count = meter.GetPositionCount();
    if (count == 0) return;
    const Size size = meter.FitSize({area.width / count, area.height});
    const int spare = area.width - count * size.width;
    // Gaps go between the positions and at both ends. In an area 320 wide, three positions of 100
    // leave 20 to spare, hence a gap of 5 and left edges at 5, 110 and 215.
    const int gap = std::max(spare / (count + 1), 0);
    // Without a gap, the row is centred as a whole. Three positions of 120 in 320 have -40 to
    // spare, so the row starts at -20 and sticks out equally on both sides.
    Point corner{gap > 0 ? gap : spare / 2, (area.height - size.height) / 2};
    for (int i = 0; i < count; ++i) {
        TMeterDisplayPosition& position = meter.GetDisplayPosition(i);
        position.SetBoundsRect(Rect::At(corner, size));
        corner.x = position.GetEdge(Edge::Right) + gap;
    }
}

TfrPreviewMeter::TfrPreviewMeter(ui::Window& parent)
    : TfrPreviewBase(parent),
      sound_(GetTickCount()),
      playIcon_(Bitmap::FromAlphaResource(L"PREVIEW_PLAY")),
      stopIcon_(Bitmap::FromAlphaResource(L"PREVIEW_STOP")),
      docIcon_(Bitmap::FromAlphaResource(L"PREVIEW_DOC")) {
    // Fills the levels once, so that a paint before the first tick already has a frame to show.
    NextFrame();
    SetTimer(Handle(), kFrameTimer, PreviewSound::kFrameMs, nullptr);
}

TfrPreviewMeter::~TfrPreviewMeter() {
    // The window goes first, and its timer with it, so no tick can arrive while the members are
    // torn down.
    Destroy();
    DropMeter();
    const TimedLevel*& published = TLevelsData::GetLevels().TimedLevelPtr;
    // The shared levels may still point into sound_, which ends with this object. A pointer to
    // another block is left alone.
    if (published == &sound_.Block()) published = nullptr;
}

void TfrPreviewMeter::SetProperty(const TMeterProperty* set) {
    // Sets are compared by address, so showing the same one again keeps the running meter.
    if (set == (meter_ ? &meter_->GetProperty() : nullptr)) return;
    DropMeter();
    if (set) {
        // The meter listens first, so it has followed a change by the time it is laid out anew.
        meter_ = TMeterFactory::CreateMeterByName(set->GetKindName(), set->GetSubKey());
        meter_->GetProperty().AddListener(*this);
    }
    hint_.Set(set && DebugMode ? set->GetSubKey() : std::wstring());
    LayOut();
}

void TfrPreviewMeter::DropMeter() {
    // The settings are reached through the meter, so the listener has to be removed before the
    // meter is released.
    if (meter_) meter_->GetProperty().RemoveListener(*this);
    meter_.reset();
}

void TfrPreviewMeter::GlobalsChanged() {
    if (meter_) meter_->RebuildMeter();
    LayOut();
}

void TfrPreviewMeter::PropertyReloaded(const TCustomProperty& settings) {
    if (!meter_ || &settings != &meter_->GetProperty()) return;
    const TMeterProperty& set = meter_->GetProperty();
    // Without this, SetProperty would find the same set and return at once. The set is used after
    // its meter is gone, so the meter must not own it.
    DropMeter();
    SetProperty(&set);
}

void TfrPreviewMeter::LayOut() {
    if (meter_) LayoutMeter(*meter_, ClientRect().Extent());
    faceTextFile_ = meter_ ? FaceTextFileOf(meter_->GetProperty()) : std::wstring();
    redrawAll_ = true;
    PaintPreview();
}

void TfrPreviewMeter::NextFrame() {
    sound_.GenerateFrame();
    analyzer_.AnalyzeLevels(sound_.Block(), TLevelsData::GetLevels());
}

void TfrPreviewMeter::PaintPreview() {
    Bitmap& picture = Picture();
    picture.FillRect(picture.Bounds(), TSorvexInformation::GetBackgroundColor());
    Invalidate();
    if (!meter_) return;
    try {
        // The exchange uses up the request, so one layout causes one full redraw and later ticks
        // paint without it.
        meter_->PaintMeterToCanvas(picture, TLevelsData::GetLevels(), {.relayout = std::exchange(redrawAll_, false)});
    } catch (...) {
        // It would fail again twenty times a second.
        DropMeter();
        throw;
    }
    const auto draw = [&](const Bitmap& icon, const Rect& at) {
        picture.DrawWithAlpha(at.TopLeft(), icon, icon.Bounds());
    };
    if (hovering_) draw(sound_.IsPlaying() ? playIcon_ : stopIcon_, PlayIconRect());
    if (!faceTextFile_.empty()) draw(docIcon_, DocIconRect());
}

Rect TfrPreviewMeter::DocIconRect() const {
    return docIcon_.Bounds().Moved(ClientRect().BottomRight() - docIcon_.Bounds().BottomRight());
}

void TfrPreviewMeter::Hover(bool hovering) {
    // On entering, the icon waits for the next tick's paint; on leaving, it is removed at once.
    if (std::exchange(hovering_, hovering) == hovering) return;
    if (!hovering) return PaintPreview();
    // Windows reports one leave per request, so this is asked anew at each entry. The exchange
    // above keeps it from being repeated on every mouse move.
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle()};
    TrackMouseEvent(&leave);
}

void TfrPreviewMeter::Press(Point point) {
    // Tested first, so the play icon wins where a small preview makes the two icons overlap.
    if (PlayIconRect().Contains(point)) {
        sound_.TogglePlaying();
    } else if (DocIconRect().Contains(point) && !faceTextFile_.empty()) {
        Attempt([file = faceTextFile_] { ShellOpen(file); });
    }
}

Handling TfrPreviewMeter::HandleMessage(WindowMessage& message) {
    switch (message.id) {
        case WM_TIMER:
            TFrameRateInfo::CountFrame();
            NextFrame();
            PaintPreview();
            break;
        case WM_MOUSEMOVE: Hover(true); break;
        case WM_MOUSELEAVE: Hover(false); break;
        case WM_LBUTTONDOWN:
        // The second of two quick clicks arrives as a double click and has to count as a press
        // too.
        case WM_LBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN: Press(message.MousePoint()); break;
        default: return TfrPreviewBase::HandleMessage(message);
    }
    return Handling::Taken;
}

}  // namespace sorvex
