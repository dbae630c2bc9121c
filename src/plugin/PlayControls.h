#pragma once

#include <optional>

#include "engine/presets/CustomPreset.h"
#include "foundation/PlayerWindows.h"
#include "plugin/PlayButtons.h"
#include "plugin/PlayModes.h"

namespace sorvex {

// The buttons that lie over the play view while the pointer is near them, and what they do.
class PlayControls : Pinned {
public:
    // These three once per frame.
    void Update(const Rect& view, const TCustomPreset& preset);
    void Draw(Canvas& target) const;
    void ApplyPlaybackRules() const;

    bool IsShown() const { return capture_.has_value(); }
    void EndABRepeat() { modes_.EndABRepeat(); }

    // What to answer the player, or nothing if the message is left to the preset.
    std::optional<HRESULT> HandleMessage(const WindowMessage& message, const TCustomPreset& preset);

private:
    bool IsNear(Point point) const;
    void Hide();
    // Tells whether that brought the buttons up.
    bool MouseMoved(Point point);
    void ButtonUp(Point point);

    int StateOf(PlayButton button) const;
    void Click(PlayButton button);

    PlayButtons buttons_;
    TPlayModes modes_;
    std::optional<PlayButton> held_;  // where the left button went down
    bool pressed_ = false;            // and the pointer is still there
    // Held while the buttons are shown, so that the pointer cannot leave the window unnoticed.
    std::optional<PlayerMouseCapture> capture_;
};

}  // namespace sorvex
