#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/information/InformationValues.h"
#include "foundation/Colors.h"
#include "foundation/aspects/TextAspects.h"

namespace sorvex {

// The look that a page's marker asks for. Where it asks for nothing, the settings of its owner hold.
struct TReplaceInfoPageData {
    std::optional<TextAlignment> HAlign;
    std::optional<VerticalAlignment> VAlign;
    std::wstring FontName;  // in capitals
    int FontSize = -1;      // points, up to 100
    FontStyles FontStyle;
    Color FontColor = kNoColor;
    Color BackColor = kNoColor;

    // `font` with what the page gives in the place of its own name, size and style.
    Font FontOr(Font font) const;
    Color FontColorOr(Color color) const { return FontColor != kNoColor ? FontColor : color; }
    Color BackColorOr(Color color) const { return BackColor != kNoColor ? BackColor : color; }

    friend bool operator==(const TReplaceInfoPageData&, const TReplaceInfoPageData&) = default;
};

struct InformationPage {
    std::vector<TStringOrFunc> segments;
    TReplaceInfoPageData data;
    Extended interval = kUntimedInterval;  // the shortest of its segments
};

// Gives at least one page. No format is refused: what is malformed is dropped.
//
//   %T %A %S %C %D %B %R %Y %L   title, author, source, channels, description, album, track, year, playlist
//   %F  %W[attribute]            sample rate and any media attribute; :G :M :K and :g :m :k divide them
//   %![tag]                      times (:Z drops their leading zeros), levels, the clock, shared values
//   %\[NAME=value,...]           a new page, with HALIGN, VALIGN, FONT, SIZE, STYLE, FCOLOR and BCOLOR
//   %%                           a percent sign
std::vector<InformationPage> CompileFormat(std::wstring_view format);

}  // namespace sorvex
