/*
 * Runs a preset frame by frame and routes the window's messages to its meters. Render settles
 * changed settings, sizes the back buffer, arranges the meters, paints background, meters and
 * overlay into that buffer, and then copies or stretches it to the target. These steps talk
 * through the update flags: an earlier step requests what a later one acts on, so their order
 * matters. SetActive brackets all this, building the meters on the way in and dropping them with
 * the buffer on the way out.
 */
#include "engine/presets/CustomPreset.h"

#include <ranges>

#include "engine/meter/MeterFactory.h"
#include "engine/meter/SettingMenus.h"
#include "foundation/PlayerWindows.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {

TCustomPreset::TCustomPreset(std::wstring displayName, std::shared_ptr<TPresetProperty> property)
    : displayName_(std::move(displayName)), property_(std::move(property)) {}

// Destruction doesn't pass through SetActive(false), so the listener is taken off here too.
TCustomPreset::~TCustomPreset() {
    TMediaInformation::RemoveListener(*this);
}

void TCustomPreset::SetActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    if (active) {
        TMediaInformation::AddListener(*this);
        property_->Reload();
        seenChangeCount_ = property_->GetChangeCounter();
        // Clearing the remembered list makes it differ from any settings list that has entries, so
        // ApplyAppearance builds the meters even when theme and colour are unchanged.
        appliedMeters_.clear();
        ApplyProperty();
    } else {
        TMediaInformation::RemoveListener(*this);
        // Outline and ShowMenu watch this lifetime, so a menu still open across the deactivation
        // can tell that its activation is over.
        activation_.Renew();
        // Has to run while the meters still exist, as ClearMeters empties the list next.
        CancelDesignMode();
        ClearMeters();
        backBuffer_.SetSize({});
        background_.Release();
        transparentRegion_ = {};
    }
}

void TCustomPreset::MediaInformationChanged() {
    ApplyProperty();
    background_.MediaChanged();
}

// In design mode the change is only noted, and FollowSettings takes it up in the first frame after
// that mode ends. The background follows at once in either mode.
void TCustomPreset::ApplyProperty() {
    // New meters would lose the design.
    IsMode(PresetMode::Design) ? Request(Update::PropertyChangePending) : ApplyAppearance();
    background_.ApplyProperty();
    Request(Update::FullRepaint);
}

void TCustomPreset::ApplyAppearance() {
    // Another effect of this library may have published its own appearance since.
    const FrameTheme theme = property_->GetFrameTheme().Limited();
    // Compared before PublishAppearance, because afterwards the published theme and colour would
    // be this preset's own and show no difference.
    const bool stale = theme != GetFrameTheme() || theme != appliedTheme_ ||
                       property_->GetBackgroundColor() != TSorvexInformation::GetBackgroundColor() ||
                       !IsMeterListApplied();
    property_->PublishAppearance();
    appliedTheme_ = theme;
    if (stale) RebuildMeters();
}

// Render compares the ForceResizing value noted here with the current one and rebuilds when they
// differ. Remembering the list at the end keeps ApplyAppearance from building the same meters
// again.
void TCustomPreset::RebuildMeters() {
    ClearMeters();
    appliedForceResizing_ = ForceResizing;
    CreateMeters();
    RememberMeterList();
}

TCustomMeter* TCustomPreset::AddMeter(std::wstring_view typeName, const std::wstring& setId) {
    Request(Update::ArrangeNeeded);
    auto meter = TMeterFactory::CreateMeterByName(typeName, setId);
    return meter ? meters_.emplace_back(std::move(meter)).get() : nullptr;
}

void TCustomPreset::ClearMeters() {
    // Points to a meter of the list, so it is reset before that meter dies.
    menuMeter_ = nullptr;
    // A dying meter may send the window a message, which must find the list empty already.
    const MeterList dying = std::exchange(meters_, {});
    Request(Update::FullRepaint);
}

void TCustomPreset::Render(const PresetFrame& frame) {
    if (IsMode(PresetMode::Play) && appliedForceResizing_ != ForceResizing) RebuildMeters();
    viewEmpty_ = frame.playView.IsEmpty();
    if (viewEmpty_) return;

    // Only a move is looked for here; PrepareBackBuffer notices a change of size.
    if (frame.playView.TopLeft() != view_.TopLeft()) Request(Update::ArrangeNeeded);
    view_ = frame.playView;
    if (frame.redraw) Request(Update::FullRepaint);
    FollowSettings(frame.relayout);
    PrepareBackBuffer(view_.Extent());
    // The flag is taken before Arrange runs, so a request made from then on holds for the next
    // frame.
    if (updates_.Take(Update::ArrangeNeeded)) {
        Arrange();
        Request(Update::FullRepaint);
    }

    const bool composing = property_->GetDrawProcessingMode() != DrawProcessingMode::LowLoad;
    // The order of the operands stops the slide show's clock while nothing plays, since
    // AdvanceSlideShow is then not called.
    if (frame.levels.IsPlaying() && background_.AdvanceSlideShow()) Request(Update::FullRepaint);
    RefreshBackground(composing);
    PaintMeters(frame, composing);
    PaintOverlay(backBuffer_);
    DrawMenuMeterFrames();

    if (IsScaled()) {
        frame.target.Stretch(view_, backBuffer_, backBuffer_.Bounds(), HALFTONE);
    } else {
        frame.target.Copy(view_.TopLeft(), backBuffer_, backBuffer_.Bounds());
    }
    // This also drops a FullRepaint requested during painting. A hook that needs another frame's
    // work requests ArrangeNeeded, which survives and brings a repaint with it.
    updates_.Clear(Update::FullRepaint);
    updates_.Clear(Update::BufferResized);
}

void TCustomPreset::FollowSettings(bool relayout) {
    if (relayout) Request(Update::MeterChangePending);
    property_->PollExternalChange();
    // The exchange stores the new count and yields the old one, so several changes between two
    // frames are taken up once.
    if (std::exchange(seenChangeCount_, property_->GetChangeCounter()) != property_->GetChangeCounter()) {
        Request(Update::PropertyChangePending);
        Request(Update::FullRepaint);
    }
    // Leaves the pending flags set, so nothing noted during design mode is lost.
    if (IsMode(PresetMode::Design)) return;

    bool changed = updates_.Take(Update::MeterChangePending);
    // The |= asks each meter, even after one has reported a change.
    for (const auto& meter : meters_) changed |= meter->CheckMeterProperty();
    // Must follow the loop, because it may rebuild the list that the loop walks.
    if (updates_.Take(Update::PropertyChangePending)) {
        ApplyProperty();
        changed = true;
    }
    if (changed) Request(Update::ArrangeNeeded);
}

void TCustomPreset::PrepareBackBuffer(Size view) {
    const Size size = GetPresetSize(view);
    if (size == backBuffer_.Extent()) return;
    backBuffer_.SetSize(size);
    Request(Update::ArrangeNeeded);
    Request(Update::BufferResized);
}

// A full repaint covers the whole buffer. Otherwise only the region under see-through meters is
// restored, and without composing or such a region the last frame's background stays.
void TCustomPreset::RefreshBackground(bool composing) {
    if (IsRequested(Update::FullRepaint)) {
        // Arrange is followed by a FullRepaint request, so the region is renewed whenever the
        // meters have been placed again.
        if (composing) BuildTransparentRegion();
    } else if (composing && transparentRegion_) {
        backBuffer_.SetClip(transparentRegion_);
    } else {
        return;
    }
    // A clip left in place would confine the meters and overlay painted next.
    const ScopeExit unclip([this] { backBuffer_.ClearClip(); });
    background_.Paint(backBuffer_);
    PaintUnderlay(backBuffer_);
}

void TCustomPreset::BuildTransparentRegion() {
    Region transparent{Rect{}};
    Region opaque{Rect{}};
    bool any = false;
    for (const auto& meter : meters_) {
        const bool showsThrough = meter->GetProperty().GetTransparency() != Transparency::Opaque;
        for (int i = 0; i < meter->GetPositionCount(); ++i) {
            (showsThrough ? transparent : opaque).Add(Region(meter->GetDisplayPosition(i).GetBoundsRect()));
        }
        any |= showsThrough;
    }
    // Opaque meters need no background beneath them. A see-through meter from x 0 to 100 and an
    // opaque one of equal height from 60 to 160 leave the strip from 0 to 60.
    transparent.Subtract(opaque);
    transparentRegion_ = any ? std::move(transparent) : Region();
}

void TCustomPreset::PaintMeters(const PresetFrame& frame, bool composing) {
    const PaintOptions options{.relayout = frame.relayout, .showIcons = showChannelIcons_};
    bool resized = false;
    bool rebuilt = false;
    for (const auto& meter : meters_) {
        if (composing) {
            meter->PaintMeterToCanvas(backBuffer_, frame.levels, options);
        } else {
            meter->PaintMeterToDC(backBuffer_, frame.levels, options);
        }
        resized |= meter->TakeResized();
        rebuilt |= meter->TakePositionsChanged();
    }
    // The hooks wait until the loop is over, so they may change the meter list. In design mode the
    // flags are taken from the meters and dropped.
    if (IsMode(PresetMode::Design)) return;
    if (resized) MetersResized();
    if (rebuilt) MetersRebuilt();
}

void TCustomPreset::DrawMenuMeterFrames() {
    if (!menuMeter_ || !TPopupListEx::InMenuLoop()) return;
    backBuffer_.SetPen({kRed});
    backBuffer_.SetBrushClear();
    for (int i = 0; i < menuMeter_->GetPositionCount(); ++i) {
        backBuffer_.Rectangle(menuMeter_->GetDisplayPosition(i).GetBoundsRect());
    }
}

// The deduced return type requires this definition to stand above its users. A menu command may
// end the preset, so the watch is checked before the member is written.
auto TCustomPreset::Outline(TCustomMeter* meter) {
    menuMeter_ = meter;
    return ScopeExit([this, active = activation_.Watch()] {
        if (!active.expired()) menuMeter_ = nullptr;
    });
}

void TCustomPreset::ShowMenu(const Menu& menu, Point windowPoint, TCustomMeter* outlined) {
    const auto outline = Outline(outlined);
    menu.Popup(TWMPWindowFuncitons::ClientToScreen(windowPoint), activation_.Watch());
}

Handling TCustomPreset::HandleMessage(WindowMessage& message) {
    if (IsMode(PresetMode::Design)) return Handling::PassedOn;
    if (TCustomMeter* meter = message.id == WM_RBUTTONUP ? MeterAtPoint(message.MousePoint()) : nullptr) {
        const auto outline = Outline(meter);
        meter->ShowContextMenu(TWMPWindowFuncitons::ClientToScreen(message.MousePoint()));
        return Handling::Taken;
    }
    // The meters know nothing of a stretched view's coordinates.
    return IsScaled() ? Handling::PassedOn : ForwardToMeters(message);
}

TCustomMeter* TCustomPreset::MeterAtPoint(Point windowPoint) const {
    // An empty buffer would give the scaling below a source range of zero.
    if (backBuffer_.IsEmpty() || !view_.Contains(windowPoint)) return nullptr;
    const auto x = [this](int value) { return ScaleInt(value, 0, backBuffer_.Width(), 0, view_.Width()); };
    const auto y = [this](int value) { return ScaleInt(value, 0, backBuffer_.Height(), 0, view_.Height()); };
    // Goes backwards because the meter drawn last lies on top. Bounds are scaled to the view, not
    // the point to the buffer: with a buffer 400 wide in a view 200 wide, 100 to 300 becomes 50 to
    // 150.
    for (const auto& meter : meters_ | std::views::reverse) {
        for (int i = 0; i < meter->GetPositionCount(); ++i) {
            const Rect& bounds = meter->GetDisplayPosition(i).GetBoundsRect();
            const Rect shown{x(bounds.left), y(bounds.top), x(bounds.right), y(bounds.bottom)};
            if (shown.Contains(windowPoint - view_.TopLeft())) return meter.get();
        }
    }
    return nullptr;
}

Handling TCustomPreset::ForwardToMeters(WindowMessage& message) {
    // A capturing meter gets the message alone, wherever the pointer is.
    if (TCustomMeter* capturing = TCustomMeter::GetCaptureMeter()) return capturing->HandleMessage(message);
    for (const auto& meter : meters_ | std::views::reverse) {
        if (meter->HandleMessage(message) == Handling::Taken) {
            // A negative result passes the message on although a meter took it; the meters below
            // are still not asked.
            return message.result < 0 ? Handling::PassedOn : Handling::Taken;
        }
    }
    return Handling::PassedOn;
}

void TCustomPreset::AddBaseMenuItems(Menu& menu) {
    using P = TPresetProperty;
    menu.AddSeparator();
    AddChoiceMenu(menu, NameText::DrawProcessingMode,
                  Stored(*property_, &P::GetDrawProcessingMode, &P::SetDrawProcessingMode),
                  {ValueText::LowLoad, ValueText::HighFunction});
    // This switch lives in the preset, not in its settings, so no change counter reveals it and
    // the repaint is requested here.
    menu.AddCheck(TSTR::Name(NameText::ChannelDisplay), showChannelIcons_, [this](bool show) {
        showChannelIcons_ = show;
        Request(Update::FullRepaint);
    });
    if (IsMode(PresetMode::Play)) {
        AddToggleItem(menu, NameText::ForceResizing, Stored(*property_, &P::GetForceResizing, &P::SetForceResizing));
    }
    AddCancelMenuItem(menu);
}

}  // namespace sorvex
