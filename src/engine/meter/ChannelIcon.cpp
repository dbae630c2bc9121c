#include "engine/meter/ChannelIcon.h"

#include <map>
#include <string_view>

#include "platform/Bitmap.h"

namespace sorvex {
namespace {

const wchar_t* IconName(ChannelMode mode, int positionIndex) {
    switch (mode) {
        case ChannelMode::Left: return L"CHANNEL_L";
        case ChannelMode::Right: return L"CHANNEL_R";
        case ChannelMode::Mixed: return L"CHANNEL_MULTI";
        case ChannelMode::Combined:
        case ChannelMode::Higher:
        case ChannelMode::Lower:
        case ChannelMode::Difference: return L"CHANNEL_COMP";
        case ChannelMode::Independent: return positionIndex == 0 ? L"CHANNEL_IND_L" : L"CHANNEL_IND_R";
    }
    return nullptr;
}

const Bitmap& Icon(const wchar_t* name) {
    static std::map<std::wstring_view, Bitmap> icons;
    const auto found = icons.find(name);
    return (found != icons.end() ? found : icons.emplace(name, Bitmap::FromAlphaResource(name)).first)->second;
}

}  // namespace

void DrawChannelIcon(Canvas& target, const Rect& bounds, ChannelMode mode, int positionIndex) {
    const wchar_t* name = IconName(mode, positionIndex);
    if (!name) return;
    const Bitmap& icon = Icon(name);
    const Point inset{(bounds.Width() - icon.Width()) / 2, (bounds.Height() - icon.Height()) / 2};
    target.DrawWithAlpha(bounds.TopLeft() + inset, icon, icon.Bounds());
}

}  // namespace sorvex
