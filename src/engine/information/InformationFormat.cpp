/*
 * Compiles a format text into pages of segments in one pass from left to right. The compiler keeps
 * the unread rest of the text and cuts pieces off its front; literal text and codes become
 * segments of the last page, and a page marker opens the next one. Each page also gathers its look
 * and its shortest interval.
 */
#include "engine/information/InformationFormat.h"

#include <algorithm>

#include "foundation/StyleText.h"
#include "platform/Text.h"

namespace sorvex {
namespace {

// The position of the word becomes the enumerator, so the words must stand in the enumeration's
// order. An unknown or empty word gives no choice.
template <class Choice>
std::optional<Choice> FindChoice(std::wstring_view word, std::initializer_list<std::wstring_view> words) {
    const auto found = std::ranges::find(words, word);
    return found != words.end() ? std::optional(static_cast<Choice>(found - words.begin())) : std::nullopt;
}

// Capitals make names and values independent of case. When a name occurs twice, the first one
// counts.
TReplaceInfoPageData ParsePageMarkup(std::wstring_view markup) {
    const Strings items = SplitCommaText(ToUpper(markup));
    const auto valueOf = [&items](std::wstring_view prefix) {
        const auto found = std::ranges::find_if(items, [prefix](const auto& item) { return item.starts_with(prefix); });
        return found != items.end() ? std::wstring_view(*found).substr(prefix.size()) : std::wstring_view();
    };
    // SIZE=250 becomes 100, and a missing size -1. A size of 0 passes here, but FontOr ignores it.
    return {
        .HAlign = FindChoice<TextAlignment>(valueOf(L"HALIGN="), {L"CENTER", L"LEFT", L"RIGHT"}),
        .VAlign = FindChoice<VerticalAlignment>(valueOf(L"VALIGN="), {L"MIDDLE", L"TOP", L"BOTTOM"}),
        .FontName = std::wstring(valueOf(L"FONT=")),
        .FontSize = std::clamp(ParseInt(valueOf(L"SIZE=")).value_or(-1), -1, 100),
        .FontStyle = FontStylesFromString(valueOf(L"STYLE=")),
        .FontColor = ColorFromStringDef(valueOf(L"FCOLOR="), kNoColor),
        .BackColor = ColorFromStringDef(valueOf(L"BCOLOR="), kNoColor),
    };
}

// Holds a view of the format, which must live until Run is done. Run moves the pages out, so an
// object serves once.
class Compiler {
public:
    explicit Compiler(std::wstring_view format) : rest_(format) {}

    std::vector<InformationPage> Run() && {
        while (!rest_.empty()) {
            if (const std::wstring_view literal = TakeUpTo(rest_.find(L'%')); !literal.empty())
                Add(LiteralSegment(std::wstring(literal)));
            // A single percent sign at the very end is dropped.
            if (Take(L'%') && !rest_.empty()) CompileCode(TakeUpTo(1).front());
        }
        return std::move(pages_);
    }

private:
    void CompileCode(wchar_t code) {
        // Makes %t the same as %T.
        if (code >= L'a' && code <= L'z') code = static_cast<wchar_t>(code - L'a' + L'A');
        switch (code) {
            case L'%': return Add(LiteralSegment(L"%"));
            case L'F': return Add(SampleRateSegment(TakeDivisor()));
            case L'W': return CompileAttribute();
            case L'!': return CompileTag();
            case L'\\': return CompilePageMarker();
            default: return Add(LetterSegment(code));
        }
    }

    void CompileAttribute() {
        const auto name = TakeArgument();
        if (!name) return;
        // The divisor is taken before the name is tested, so that %W[]:K does not leave ":K"
        // behind as text.
        const Extended divisor = TakeDivisor();
        if (!name->empty()) Add(AttributeSegment(std::wstring(*name), divisor));
    }

    void CompileTag() {
        const auto argument = TakeArgument();
        if (!argument) return;
        const std::wstring tag = ToLower(*argument);
        // Only a time tag takes a suffix; after other tags a colon stays text. A suffix other than
        // Z is used up without effect.
        const wchar_t suffix = IsTimeTag(tag) ? TakeSuffix() : L'\0';
        Add(TagSegment(tag, suffix == L'Z' || suffix == L'z'));
    }

    void CompilePageMarker() {
        // A marker at the start, or right behind another, reuses the empty page instead of leaving
        // a blank one. Its look replaces the earlier one entirely.
        if (!pages_.back().segments.empty()) pages_.emplace_back();
        pages_.back().data = ParsePageMarkup(TakeArgument().value_or(L""));
        // Lets a marker stand on a line of its own without a line break at the top of the page.
        TakeUpTo(rest_.find_first_not_of(L"\r\n"));
    }

    void Add(TStringOrFunc segment) {
        InformationPage& page = pages_.back();
        // Segments of 1000 and 50 make the page's interval 50.
        page.interval = std::min(page.interval, segment.interval);
        if (segment.append) page.segments.push_back(std::move(segment));
    }

    // Without a match, find gives npos, and substr then takes all that is left.
    std::wstring_view TakeUpTo(std::size_t end) {
        const std::wstring_view taken = rest_.substr(0, end);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Uses up the character only when it matches.
    bool Take(wchar_t expected) { return rest_.starts_with(expected) && !TakeUpTo(1).empty(); }

    // A bracket that is never closed uses up the rest of the format.
    std::optional<std::wstring_view> TakeArgument() {
        if (!Take(L'[')) return std::nullopt;
        const std::wstring_view argument = TakeUpTo(rest_.find(L']'));
        // An empty argument, as in [], differs from none at all: a page marker accepts both, while
        // a tag without brackets is dropped.
        return Take(L']') ? std::optional(argument) : std::nullopt;
    }

    // The character behind a colon, or 0. Of "::" one colon stays as text.
    wchar_t TakeSuffix() {
        return Take(L':') && !rest_.empty() && !rest_.starts_with(L':') ? TakeUpTo(1).front() : L'\0';
    }

    Extended TakeDivisor() {
        // Capitals divide by powers of 1024, small letters by powers of 1000: 44100 with :k gives
        // 44.1. Without a known suffix the result is 0, for no divisor.
        switch (TakeSuffix()) {
            case L'G': return 1 << 30;
            case L'M': return 1 << 20;
            case L'K': return 1 << 10;
            case L'g': return 1e9;
            case L'm': return 1e6;
            case L'k': return 1e3;
            default: return 0;
        }
    }

    std::wstring_view rest_;
    // Starts with one empty page, so back() is valid from the beginning and an empty format still
    // gives a page.
    std::vector<InformationPage> pages_{1};
};

}  // namespace

// An empty style counts as not given, so a marker can replace bold by another style but cannot
// simply remove it.
Font TReplaceInfoPageData::FontOr(Font font) const {
    if (!FontName.empty()) font.name = FontName;
    if (FontSize >= 1) font.size = FontSize;
    if (!FontStyle.IsEmpty()) font.style = FontStyle;
    return font;
}

std::vector<InformationPage> CompileFormat(std::wstring_view format) {
    return Compiler(format).Run();
}

}  // namespace sorvex
