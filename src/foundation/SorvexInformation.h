#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/VUSensitivity.h"
#include "foundation/settings/CustomProperty.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

namespace sorvex {

// Where in the play view the play-control buttons lie.
enum class ControlPosition : std::uint8_t {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    Center,
    MiddleRight,
};

class IPropWholeProps : public virtual Aspect {
public:
    bool GetShowInformation() const { return *showInformation_; }
    void SetShowInformation(bool show) { showInformation_.Set(show); }
    bool GetUseMargin() const { return *useMargin_; }
    void SetUseMargin(bool use) { useMargin_.Set(use); }
    // In milliseconds.
    int GetVUResponseSpeed(VUSensitivity index) const { return vuResponseSpeed_.Get(static_cast<int>(index)); }
    void SetVUResponseSpeed(VUSensitivity index, int speed) { vuResponseSpeed_.Set(static_cast<int>(index), speed); }
    int GetMargin(Edge edge) const { return margin_.Get(static_cast<int>(edge)); }
    void SetMargin(Edge edge, int pixels) { margin_.Set(static_cast<int>(edge), pixels); }
    std::uint16_t GetIntroPlay() const { return *introPlay_; }
    void SetIntroPlay(std::uint16_t seconds) { introPlay_.Set(seconds); }
    std::uint8_t GetSecondForSkip() const { return *secondForSkip_; }
    void SetSecondForSkip(std::uint8_t seconds) { secondForSkip_.Set(seconds); }
    bool GetUsePlayControl() const { return *usePlayControl_; }
    void SetUsePlayControl(bool use) { usePlayControl_.Set(use); }
    ControlPosition GetControlIconAround() const { return *controlIconAround_; }
    void SetControlIconAround(ControlPosition position) { controlIconAround_.Set(position); }
    std::uint8_t GetShadingLevel() const { return *shadingLevel_; }
    void SetShadingLevel(std::uint8_t level) { shadingLevel_.Set(level); }
    bool GetTiltPresetBkGnd() const { return *tiltPresetBkGnd_; }
    void SetTiltPresetBkGnd(bool tilt) { tiltPresetBkGnd_.Set(tilt); }

protected:
    Setting<bool> showInformation_{*this, L"ShowInformation", false};

private:
    SettingArray<int> vuResponseSpeed_{
        *this, {{L"VUResponseSpeed High", 200}, {L"VUResponseSpeed Middle", 300}, {L"VUResponseSpeed Low", 400}}};
    Setting<bool> useMargin_{*this, L"UseMargin", false};
    SettingArray<int> margin_{*this,
                              {{L"Margin Left", 0}, {L"Margin Top", 0}, {L"Margin Right", 0}, {L"Margin Bottom", 0}}};
    Setting<std::uint16_t> introPlay_{*this, L"IntroPlay", 90};
    Setting<std::uint8_t> secondForSkip_{*this, L"SecondForSkip", 10};
    Setting<bool> usePlayControl_{*this, L"UsePlayControl", false};
    Setting<ControlPosition> controlIconAround_{*this, L"ControlIconAround", ControlPosition::Center};
    Setting<std::uint8_t> shadingLevel_{*this, L"ShadingLevel", 0};
    Setting<bool> tiltPresetBkGnd_{*this, L"TiltPresetBkGnd", false};
};

enum class LaunchResult { Started, HostMissing, AlreadyOpen, Failed };

// The global settings, and beside them what the whole library shares without storing it.
class TSorvexInformation final : public TCustomProperty, public IPropWholeProps {
public:
    static TSorvexInformation& Instance();

    static int VUResponseSpeed(VUSensitivity sensitivity);

    // Once per frame: whether the settings were reloaded or the background colour has changed.
    static bool SettingsChanged();
    // Writes this one value at once, and tells the other processes.
    static void StoreShowInformation(bool show);

    // Of the active preset.
    static Color GetBackgroundColor();
    static void SetBackgroundColor(Color color);

    // The playing time, in days: of this run, and of all runs.
    static void StartElapsed();
    static void StopElapsed();
    static double GetSessionElapsed();
    static double GetTotalElapsed();

    // The play view is the part of the player's window that the preset fills.
    static void SetPlayViewRect(const Rect& rect);
    static const Rect& GetPlayViewRect();
    static bool PtInPlayView(Point windowPoint);
    static Point ClientToPlayView(Point windowPoint);

    // Texts that meters, presets and the effect publish to each other. Names are matched without regard to case,
    // and an empty value stands for none.
    static const std::wstring& GetSharedValue(std::wstring_view name);
    static void SetSharedValue(std::wstring_view name, std::wstring_view value);
    static void DeleteSharedValue(std::wstring_view name);
    static std::wstring GetSharedValueNames();
    // Publishes the shared value "err".
    static void ReportError(const std::wstring& message);

    // Starts the editor's host program, unless an editor is open already.
    static LaunchResult LaunchPropertyEditor(std::wstring_view arguments);

private:
    struct SharedValue {
        std::wstring name;
        std::wstring value;
    };

    TSorvexInformation();

    static std::vector<SharedValue>::iterator FindSharedValue(std::wstring_view name);
    double RunningElapsed() const;

    Color backgroundColor_ = kBlack;
    bool backgroundChanged_ = false;
    std::optional<double> elapsedStart_;
    double sessionElapsed_ = 0;
    double totalElapsed_ = 0;
    Rect playView_;
    std::vector<SharedValue> sharedValues_;
};

}  // namespace sorvex
