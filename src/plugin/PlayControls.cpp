/*
 * Shows the play buttons while the pointer is near them and turns clicks into playback commands.
 * HandleMessage follows the mouse between frames and changes held_, pressed_ and capture_, from
 * which Draw takes the look of the buttons on the next frame. The existence of capture_ is itself
 * the shown state, so showing and hiding are the same as taking and dropping the mouse capture.
 * Update must have placed the buttons before a message can find them.
 */
#include "plugin/PlayControls.h"

#include "foundation/Playback.h"
#include "plugin/Launchers.h"

namespace sorvex {
namespace {

const TSorvexInformation& Settings() {
    return TSorvexInformation::Instance();
}

// A meter that is being dragged must see the drag to its end, wherever that leads.
bool IsEnabledOver(const TCustomPreset& preset) {
    return Settings().GetUsePlayControl() && preset.IsMode(PresetMode::Play) && !TCustomMeter::GetCaptureMeter();
}

}  // namespace

void PlayControls::Update(const Rect& view, const TCustomPreset& preset) {
    buttons_.Place(view, Settings().GetControlIconAround());
    // Hides them without waiting for a mouse message, so that the capture does not outlast the
    // mode or the setting that allowed it.
    if (!Settings().GetUsePlayControl() || !preset.IsMode(PresetMode::Play)) Hide();
}

void PlayControls::Draw(Canvas& target) const {
    if (!IsShown()) return;
    for (int i = 0; i < kPlayButtonCount; ++i) {
        const PlayButton button{i};
        buttons_.Draw(target, button, StateOf(button), pressed_ && held_ == button);
    }
}

void PlayControls::ApplyPlaybackRules() const {
    // The modes work whether or not the buttons are shown, but rest while play control is turned
    // off.
    if (Settings().GetUsePlayControl()) modes_.ApplyPlaybackRules(Settings().GetIntroPlay());
}

std::optional<HRESULT> PlayControls::HandleMessage(const WindowMessage& message, const TCustomPreset& preset) {
    if (!IsEnabledOver(preset)) return std::nullopt;
    // Unsigned, so that whatever lies left of the window or above it is far away.
    const Point point{LOWORD(message.lParam), HIWORD(message.lParam)};
    // E_FAIL keeps a message from the preset, but leaves the player to treat it as usual.
    const auto swallowIf = [](bool swallowed) { return swallowed ? std::optional(E_FAIL) : std::nullopt; };
    // Handled before the test for shown buttons, because it is the move that brings them up.
    if (message.id == WM_MOUSEMOVE) return swallowIf(MouseMoved(point));
    // The lParam of this message holds a hit-test code and no position, so the pointer is asked
    // for.
    if (message.id == WM_SETCURSOR) return swallowIf(IsNear(TWMPWindowFuncitons::CursorPosition()));
    if (!IsShown()) return std::nullopt;
    switch (message.id) {
        case WM_LBUTTONDOWN:
            // A press between two buttons leaves held_ empty, yet is still kept from the preset.
            held_ = buttons_.ButtonAt(point);
            pressed_ = true;
            return E_FAIL;
        case WM_LBUTTONUP: ButtonUp(point); return E_FAIL;
        // Leaves held_ empty, so the release that follows a double click does not click a second
        // time.
        case WM_LBUTTONDBLCLK: return S_OK;
        default: return std::nullopt;
    }
}

bool PlayControls::IsNear(Point point) const {
    constexpr int kReach = 5;
    // A negative inset widens the row by 5 on each side. Without the first test, bounds that are
    // still empty would grow into an area that can be hit.
    return !buttons_.Bounds().IsEmpty() && buttons_.Bounds().Inset(-kReach).Contains(point);
}

void PlayControls::Hide() {
    held_.reset();
    capture_.reset();
}

bool PlayControls::MouseMoved(Point point) {
    // Also true when no button is held and the pointer is on none, which is why Draw compares
    // held_ as well.
    pressed_ = buttons_.ButtonAt(point) == held_;
    if (!IsNear(point)) Hide();
    if (!IsNear(point) || IsShown()) return false;
    // The rate may have changed while the buttons were hidden.
    buttons_.ShowRate(Playback::Rate());
    capture_.emplace();
    return true;
}

void PlayControls::ButtonUp(Point point) {
    const std::optional<PlayButton> held = std::exchange(held_, std::nullopt);
    // Letting go anywhere but on the button that was pressed cancels the click.
    if (held && buttons_.ButtonAt(point) == held) Click(*held);
}

int PlayControls::StateOf(PlayButton button) const {
    switch (button) {
        case PlayButton::IntroPlay: return modes_.introPlay;
        case PlayButton::Repeat: return modes_.repeat;
        // The values 0 to 2 of the enumeration pick the image, so their order must match the
        // images.
        case PlayButton::ABRepeat: return static_cast<int>(modes_.GetABRepeat());
        case PlayButton::Info: return Settings().GetShowInformation();
        default: return 0;
    }
}

void PlayControls::Click(PlayButton button) {
    switch (button) {
        case PlayButton::IntroPlay: modes_.introPlay = !modes_.introPlay; return;
        case PlayButton::Rewind: return SkipBy(-Settings().GetSecondForSkip());
        case PlayButton::Forward: return SkipBy(Settings().GetSecondForSkip());
        case PlayButton::Repeat: modes_.repeat = !modes_.repeat; return;
        case PlayButton::ABRepeat: return modes_.StepABRepeat();
        case PlayButton::Info: return TSorvexInformation::StoreShowInformation(!Settings().GetShowInformation());
        case PlayButton::Setting: return LaunchSettingsHost();
        // The three speed buttons break instead of returning, to reach the update of the shown
        // rate below.
        case PlayButton::SpeedDown: RateDown(); break;
        case PlayButton::Speed: Playback::SetRate(1); break;
        case PlayButton::SpeedUp: RateUp(); break;
    }
    buttons_.ShowRate(Playback::Rate());
}

}  // namespace sorvex
