#pragma once

#include "engine/presets/UserPreset.h"
#include "foundation/SorvexInformation.h"
#include "support/MeterRig.h"

namespace sorvex::test {

// The first user preset, active with the settings that are stored by now, and drawn below a strip of 30 pixels.
class PresetRig {
public:
    static constexpr Point kOrigin{0, 30};

    PresetRig() {
        preset.SetActive(true);
        Draw();
    }

    void Draw(int frames = 1) {
        const Rect view = Rect::At(kOrigin, size);
        screen.SetSize({view.right, view.bottom});
        TSorvexInformation::SetPlayViewRect(view);
        while (frames-- > 0) preset.Render({screen, view, sound.NextFrame()});
    }

    // Points are those of the play view.
    Color At(Point point) const { return ColorAt(screen, point + kOrigin); }
    Handling Mouse(UINT id, Point point, WPARAM keys = 0) {
        WindowMessage message{id, keys, MAKELPARAM(point.x + kOrigin.x, point.y + kOrigin.y)};
        return preset.HandleMessage(message);
    }

    // As the editor would, from another process.
    void Save(auto change) {
        TUserPresetProperty edited;
        edited.LoadFromKey(L"user1");
        change(edited);
        edited.SaveChanges();
        Draw();
    }

    Size size{400, 300};
    Sound sound;
    Bitmap screen;
    TUserPreset preset{1};
};

}  // namespace sorvex::test
