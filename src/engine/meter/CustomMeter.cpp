#include "engine/meter/CustomMeter.h"

#include "engine/meter/ChannelIcon.h"
#include "engine/meter/Composition.h"
#include "engine/meter/SettingMenus.h"
#include "foundation/PlayerWindows.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

constinit ListenerList<TCustomMeter> liveMeters;
constinit TCustomMeter* captureMeter = nullptr;

void AddTitleMenuItem(Menu& menu, TMeterProperty& settings) {
    menu.Add(
        Format(L"{}<{}>", TSTR::Caption(CaptionText::SettingName), EscapeMnemonics(settings.GetName())), [&settings] {
            // The editor lists a set only once its key exists. Starting a program may also run a message loop,
            // after which the settings could be gone.
            settings.SaveChanges();
            const auto result = TSorvexInformation::LaunchPropertyEditor(Format(L"/PROP {}", settings.GetPropertyID()));
            if (result == LaunchResult::AlreadyOpen) settings.PostShowMessage();
        });
    menu.AddSeparator();
}

void AddTransparencyMenu(Menu& menu, TMeterProperty& settings) {
    menu.AddSeparator();
    Menu& modes = AddChoiceMenu(menu, NameText::Transparency,
                                Stored(settings, &TMeterProperty::GetTransparency, &TMeterProperty::SetTransparency),
                                {ValueText::None, ValueText::Translucent, ValueText::ColorKeyed,
                                 ValueText::TranslucentColor, ValueText::KeyedAndTranslucent});
    modes.AddSeparator();

    constexpr EnumSet<Transparency> kBlending{Transparency::Translucent, Transparency::TranslucentColor,
                                              Transparency::KeyedAndTranslucent};
    Menu& opacities = modes.AddSubMenu(TSTR::Name(NameText::Opacity), kBlending.Has(settings.GetTransparency()));
    const auto alpha = Stored(settings, &TMeterProperty::GetConstantAlpha, &TMeterProperty::SetConstantAlpha);
    for (int percent = 0; percent <= 100; percent += 10) {
        AddRadioMenuItem(opacities, Format(L"{}%", percent), alpha,
                         static_cast<std::uint8_t>((percent * 255 + 50) / 100));
    }
}

}  // namespace

TCustomMeter::TCustomMeter(MeterSetup setup) : kind_(setup.kind), property_(std::move(setup.property)) {}

TCustomMeter::~TCustomMeter() {
    ReleaseMouseCapture();
    property_->RemoveListener(*this);
    TMediaInformation::RemoveListener(*this);
    liveMeters.Remove(*this);
    Attempt([] { liveMeters.Notify([](TCustomMeter& other) { other.MetersChanged(); }); },
            TSorvexInformation::ReportError);
}

void TCustomMeter::Initialize() {
    seenChangeCount_ = property_->GetChangeCounter();
    ApplyProperty();
    UpdatePositionCount();
    for (int i = 0; i < GetPositionCount(); ++i) ResetPosition(i);

    property_->AddListener(*this);
    TMediaInformation::AddListener(*this);
    liveMeters.Add(*this);
    liveMeters.Notify([this](TCustomMeter& other) {
        if (&other != this) other.MetersChanged();
    });
}

std::span<TCustomMeter* const> TCustomMeter::GetLiveMeters() {
    return liveMeters.All();
}

Size TCustomMeter::WithFrame(Size content) const {
    const Size size = EnsureRangeSize(content, {}, {kLargestMeterExtent, kLargestMeterExtent});
    const int frame = 2 * GetFrameMargin();
    return {size.width + (kind_.IsWidthResizable() ? 0 : frame), size.height + (kind_.IsHeightResizable() ? 0 : frame)};
}

bool TCustomMeter::CheckMeterProperty() {
    property_->PollExternalChange();
    if (property_->GetChangeCounter() != seenChangeCount_) RebuildMeter();
    return std::exchange(rebuilt_, false);
}

void TCustomMeter::RebuildMeter() {
    ApplyProperty();
    UpdatePositionCount();
    for (int i = 0; i < GetPositionCount(); ++i) {
        positions_[i].position->ValidateSize();
        ResetPosition(i);
        if (GetBackgroundColor() != lastBackColor_) positions_[i].backgroundStale = true;
    }
    seenChangeCount_ = property_->GetChangeCounter();
    rebuilt_ = true;
}

void TCustomMeter::UpdatePositionCount() {
    const int count = CalcPositionCount();
    if (count != GetPositionCount()) positionsChanged_ = true;
    while (GetPositionCount() > count) positions_.pop_back();
    while (GetPositionCount() < count) positions_.push_back({CreateDisplayPosition(), CreateRenderData()});
}

void TCustomMeter::LayOutPosition(int index) {
    TDisplayPositionInfo& info = positions_[index];
    lastBackColor_ = GetBackgroundColor();
    if (GetShowFrame()) {
        info.clientRect =
            DrawFrame(info.bitmap, info.bitmap.Bounds(), lastBackColor_, GetFrameOption(), &info.clipRegion);
    } else {
        info.clientRect = info.bitmap.Bounds();
        info.clipRegion = Region(info.clientRect);
        EraseBitmap(index);
    }
    info.backgroundStale = false;
    ResetPosition(index);
}

void TCustomMeter::Paint(Canvas& target, const TLevels& levels, const PaintOptions& options, auto compose) {
    const auto* channels = options.showIcons ? dynamic_cast<const IPropChannel*>(property_.get()) : nullptr;
    for (int i = 0; i < GetPositionCount(); ++i) {
        TDisplayPositionInfo& info = positions_[i];
        const Rect bounds = info.position->GetBoundsRect().Moved(options.offset);
        if (info.position->TakeResized()) {
            info.bitmap.SetSize(bounds.Extent());
            LayOutPosition(i);
            resized_ = true;
        } else if (options.relayout || info.backgroundStale) {
            LayOutPosition(i);
        }
        if (info.bitmap.IsEmpty()) continue;

        DrawPosition(GetChannel(i), levels);
        compose(bounds.TopLeft(), info);
        if (channels) DrawChannelIcon(target, bounds, channels->GetChannel(), i);
    }
}

void TCustomMeter::PaintMeterToDC(Canvas& target, const TLevels& levels, const PaintOptions& options) {
    Paint(target, levels, options, [&](Point at, const TDisplayPositionInfo& info) {
        target.Copy(at, info.bitmap, info.bitmap.Bounds(), info.inverted ? NOTSRCCOPY : SRCCOPY);
    });
}

void TCustomMeter::PaintMeterToCanvas(Bitmap& target, const TLevels& levels, const PaintOptions& options) {
    const Color transparent = ResolveDefaultColor(property_->GetTransparentColor(), GetBackgroundColor());
    Paint(target, levels, options, [&](Point at, const TDisplayPositionInfo& info) {
        Compose(target, at, info.bitmap,
                {property_->GetTransparency(), property_->GetConstantAlpha(), transparent, info.inverted});
    });
}

Menu TCustomMeter::BuildContextMenu() {
    Menu menu;
    AddTitleMenuItem(menu, *property_);
    AddMenuItems(menu);
    AddTransparencyMenu(menu, *property_);
    AddCancelMenuItem(menu);
    return menu;
}

void TCustomMeter::ShowContextMenu(Point screenPoint) {
    const Lifetime open;
    openMenu_ = open.Watch();
    BuildContextMenu().Popup(screenPoint, menuLifetime_.Watch());
}

void TCustomMeter::DismissContextMenu() {
    if (openMenu_.expired()) return;
    menuLifetime_.Renew();
    EndMenu();
}

Handling TCustomMeter::HandleMessage(WindowMessage& message) {
    if (!PositionAt(message)) return Handling::PassedOn;
    message.result = -1;
    return Handling::Taken;
}

TCustomMeter* TCustomMeter::GetCaptureMeter() {
    return captureMeter;
}

Color TCustomMeter::GetBackgroundColor() const {
    return TSorvexInformation::GetBackgroundColor();
}

std::unique_ptr<TMeterDisplayPosition> TCustomMeter::CreateDisplayPosition() const {
    return std::make_unique<TMeterDisplayPosition>(*this);
}

Channel TCustomMeter::GetChannel(int index) {
    TDisplayPositionInfo& info = positions_.at(index);
    info.bitmap.SetClip(info.clipRegion);
    return {info.bitmap, info.clientRect, info.clipRegion, index};
}

void TCustomMeter::EraseBitmap(int index) {
    Bitmap& canvas = GetChannel(index).canvas;
    canvas.FillRect(canvas.Bounds(), GetBackgroundColor());
}

std::optional<Point> TCustomMeter::PlayViewPoint(const WindowMessage& message) {
    if (message.id == WM_SETCURSOR) return TSorvexInformation::ClientToPlayView(TWMPWindowFuncitons::CursorPosition());
    if (message.IsMouseMessage()) return TSorvexInformation::ClientToPlayView(message.MousePoint());
    return std::nullopt;
}

std::optional<int> TCustomMeter::PositionAt(const WindowMessage& message) const {
    const auto point = PlayViewPoint(message);
    if (!point || !Rect::Of(TSorvexInformation::GetPlayViewRect().Extent()).Contains(*point)) return std::nullopt;
    for (int i = 0; i < GetPositionCount(); ++i) {
        if (GetDisplayPosition(i).GetBoundsRect().Contains(*point)) return i;
    }
    return std::nullopt;
}

void TCustomMeter::SetMouseCapture() {
    SetCapture(TWMPWindowFuncitons::GetPlayerWindow());
    captureMeter = this;
}

void TCustomMeter::ReleaseMouseCapture() {
    if (captureMeter != this) return;
    // Forgotten first: the release sends a message, which must not come back to a meter that is being destroyed.
    captureMeter = nullptr;
    ReleaseCapture();
}

}  // namespace sorvex
