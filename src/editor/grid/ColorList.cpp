#include "editor/grid/ColorList.h"

#include <commdlg.h>

#include <algorithm>
#include <array>

#include "foundation/Colors.h"
#include "foundation/StyleText.h"

namespace sorvex {
namespace {

// By hue, so that similar colours stand together.
// clang-format off
constexpr const wchar_t* kWebColors[] = {
    L"Black", L"Dimgray", L"Gray", L"Darkgray", L"Silver", L"Lightgrey", L"Gainsboro", L"Whitesmoke", L"White",
    L"Snow", L"Ghostwhite", L"Floralwhite", L"Linen", L"Antiquewhite", L"Papayawhip", L"Blanchedalmond", L"Bisque",
    L"Moccasin", L"Navajowhite", L"Peachpuff", L"Mistyrose", L"Lavenderblush", L"Seashell", L"Oldlace", L"Ivory",
    L"Honeydew", L"Mintcream", L"Azure", L"Aliceblue", L"Lavender", L"Lightsteelblue", L"Lightslategray", L"Slategray",
    L"Steelblue", L"Royalblue", L"Midnightblue", L"Navy", L"Darkblue", L"Mediumblue", L"Blue", L"Dodgerblue",
    L"Cornflowerblue", L"Deepskyblue", L"Lightskyblue", L"SkyBlue", L"Lightblue", L"Powderblue", L"Paleturquoise",
    L"Lightcyan", L"Cyan", L"Aqua", L"Turquoise", L"Mediumturquoise", L"Darkturquoise", L"Lightseagreen", L"Cadetblue",
    L"Darkcyan", L"Teal", L"Darkslategray", L"Darkgreen", L"Green", L"Forestgreen", L"Seagreen", L"Mediumseagreen",
    L"Mediumaquamarine", L"Darkseagreen", L"Aquamarine", L"Palegreen", L"Lightgreen", L"Springgreen",
    L"Mediumspringgreen", L"Lawngreen", L"Chartreuse", L"Greenyellow", L"Lime", L"Limegreen", L"Yellowgreen",
    L"Darkolivegreen", L"Olivedrab", L"Olive", L"Darkkhaki", L"Palegoldenrod", L"Cornsilk", L"Beige", L"Lightyellow",
    L"Lightgoldenrodyellow", L"Lemonchiffon", L"Wheat", L"Burlywood", L"Tan", L"Khaki", L"Yellow", L"Gold", L"Orange",
    L"Sandybrown", L"Darkorange", L"Goldenrod", L"Peru", L"Darkgoldenrod", L"Chocolate", L"Sienna", L"Saddlebrown",
    L"Maroon", L"Darkred", L"Brown", L"Firebrick", L"Indianred", L"Rosybrown", L"Darksalmon", L"Lightcoral", L"Salmon",
    L"Lightsalmon", L"Coral", L"Tomato", L"Orangered", L"Red", L"Crimson", L"Mediumvioletred", L"Deeppink", L"Hotpink",
    L"Palevioletred", L"Pink", L"Lightpink", L"Thistle", L"Magenta", L"Fuchsia", L"Violet", L"Plum", L"Orchid",
    L"Mediumorchid", L"Darkorchid", L"Darkviolet", L"Darkmagenta", L"Purple", L"Indigo", L"Darkslateblue",
    L"Blueviolet", L"Mediumpurple", L"Slateblue", L"Mediumslateblue",
};
// clang-format on

constexpr std::size_t kHistoryLength = 16;

}  // namespace

ColorList::ColorList(ColorChoices choices) : entries_{{L"Custom...", kBlack}} {
    if (choices.Has(ColorChoice::Rainbow)) entries_.push_back({L"(Rainbow)", kRainbowColor});
    if (choices.Has(ColorChoice::Default)) entries_.push_back({L"(Default)", kDefaultColor});
    if (choices.Has(ColorChoice::None)) entries_.push_back({L"(None)", kNoColor});
    for (const wchar_t* name : kWebColors) entries_.push_back({name, ColorFromString(name)});
}

Strings ColorList::Names() const {
    Strings names;
    for (const Entry& entry : entries_) names.emplace_back(entry.name);
    return names;
}

int ColorList::Place(Color color) {
    const auto named = std::ranges::find(entries_.begin() + 1, entries_.end(), color, &Entry::color);
    if (named != entries_.end()) return static_cast<int>(named - entries_.begin());
    entries_[kCustom].color = color;
    return kCustom;
}

void RememberColor(std::vector<Color>& history, Color color) {
    if (std::ranges::find(history, color) == history.end()) history.insert(history.begin(), color);
    history.resize(std::min(history.size(), kHistoryLength));
}

std::optional<Color> PickCustomColor(HWND owner, Color start) {
    static constinit std::vector<Color> history;
    RememberColor(history, start);
    std::array<COLORREF, kHistoryLength> swatches;
    swatches.fill(kWhite);
    std::ranges::copy(history, swatches.begin());
    CHOOSECOLORW dialog{.lStructSize = sizeof dialog,
                        .hwndOwner = owner,
                        .rgbResult = start,
                        .lpCustColors = swatches.data(),
                        .Flags = CC_RGBINIT | CC_FULLOPEN};
    if (!ChooseColorW(&dialog)) return std::nullopt;
    return dialog.rgbResult & kRgbMask;
}

}  // namespace sorvex
