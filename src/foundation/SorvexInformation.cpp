#include "foundation/SorvexInformation.h"

#include <algorithm>
#include <utility>

#include "foundation/Library.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace sorvex {

TSorvexInformation::TSorvexInformation() : TCustomProperty(L"TSorvexInformation", kSettingsKey) {
    totalElapsed_ = TRegistryEx::Create(kSettingsKey).ReadFloatDef(kElapsedValueName, 0);
    LoadFromKey({});
}

TSorvexInformation& TSorvexInformation::Instance() {
    static TSorvexInformation instance;
    return instance;
}

int TSorvexInformation::VUResponseSpeed(VUSensitivity sensitivity) {
    return Instance().GetVUResponseSpeed(std::min(sensitivity, VUSensitivity::Low));
}

bool TSorvexInformation::SettingsChanged() {
    return Instance().PollExternalChange() || std::exchange(Instance().backgroundChanged_, false);
}

void TSorvexInformation::StoreShowInformation(bool show) {
    TSorvexInformation& self = Instance();
    if (!self.showInformation_.Store(show)) return;
    TRegistryEx::Create(kSettingsKey).WriteInteger(self.showInformation_.Name(), show);
    self.BroadcastChange();
}

Color TSorvexInformation::GetBackgroundColor() {
    return Instance().backgroundColor_;
}

void TSorvexInformation::SetBackgroundColor(Color color) {
    if (std::exchange(Instance().backgroundColor_, color) != color) Instance().backgroundChanged_ = true;
}

void TSorvexInformation::StartElapsed() {
    if (!Instance().elapsedStart_) Instance().elapsedStart_ = Now();
}

void TSorvexInformation::StopElapsed() {
    TSorvexInformation& self = Instance();
    if (!self.elapsedStart_) return;
    const double played = self.RunningElapsed();
    self.elapsedStart_.reset();
    self.sessionElapsed_ += played;
    self.totalElapsed_ += played;
    TRegistryEx::Create(kSettingsKey).WriteFloat(kElapsedValueName, self.totalElapsed_);
}

double TSorvexInformation::GetSessionElapsed() {
    return Instance().sessionElapsed_ + Instance().RunningElapsed();
}

double TSorvexInformation::GetTotalElapsed() {
    return Instance().totalElapsed_ + Instance().RunningElapsed();
}

double TSorvexInformation::RunningElapsed() const {
    // The clock can be set back while the music plays.
    return elapsedStart_ ? std::max(Now() - *elapsedStart_, 0.0) : 0;
}

void TSorvexInformation::SetPlayViewRect(const Rect& rect) {
    Instance().playView_ = rect;
}

const Rect& TSorvexInformation::GetPlayViewRect() {
    return Instance().playView_;
}

bool TSorvexInformation::PtInPlayView(Point windowPoint) {
    return Instance().playView_.Contains(windowPoint);
}

Point TSorvexInformation::ClientToPlayView(Point windowPoint) {
    return windowPoint - Instance().playView_.TopLeft();
}

auto TSorvexInformation::FindSharedValue(std::wstring_view name) -> std::vector<SharedValue>::iterator {
    return std::ranges::find_if(Instance().sharedValues_,
                                [name](const SharedValue& shared) { return EqualsIgnoreCase(shared.name, name); });
}

const std::wstring& TSorvexInformation::GetSharedValue(std::wstring_view name) {
    static const std::wstring none;
    const auto found = FindSharedValue(name);
    return found != Instance().sharedValues_.end() ? found->value : none;
}

void TSorvexInformation::SetSharedValue(std::wstring_view name, std::wstring_view value) {
    auto& values = Instance().sharedValues_;
    const auto found = FindSharedValue(name);
    if (found == values.end()) {
        // Room for any number, so that a value rewritten every frame keeps its storage.
        constexpr std::size_t kNumberRoom = 32;
        if (value.empty()) return;
        SharedValue& added = values.emplace_back(SharedValue{std::wstring(name), {}});
        added.value.reserve(kNumberRoom);
        added.value = value;
    } else if (value.empty()) {
        values.erase(found);
    } else {
        found->value = value;
    }
}

void TSorvexInformation::DeleteSharedValue(std::wstring_view name) {
    SetSharedValue(name, {});
}

std::wstring TSorvexInformation::GetSharedValueNames() {
    Strings names;
    for (const SharedValue& shared : Instance().sharedValues_) names.push_back(shared.name);
    return Join(names, L",");
}

void TSorvexInformation::ReportError(const std::wstring& message) {
    SetSharedValue(L"err", message);
}

LaunchResult TSorvexInformation::LaunchPropertyEditor(std::wstring_view arguments) {
    const auto launch = [arguments] {
        if (!DebugMode && FindWindowW(kEditorWindowClass, nullptr)) return LaunchResult::AlreadyOpen;
        const std::wstring program = HostProgramPath();
        if (!FileExists(program)) return LaunchResult::HostMissing;
        ShellOpen(program, Format(L"{} {}", HostSwitches(), arguments));
        return LaunchResult::Started;
    };
    return Guard(LaunchResult::Failed, launch, ReportError);
}

}  // namespace sorvex
