/*
 * Compares the search settings of the first selected object with the head of the cache file, tells
 * the result in the box's caption and rebuilds the cache on a click. LoadCacheState does the
 * reading and showing; the constructor, a change of the search scope and BuildCache all end in it.
 * The frame listens to the first object and keeps in shownFor_ the scope it last loaded for, so
 * that changes to other properties do not read the file again. The free functions serve search
 * paths and the date text.
 */
#include "editor/pages/LyricsSearchFrame.h"

#include "engine/lyrics/LyricsSearch.h"
#include "engine/shell/Folders.h"
#include "platform/Scope.h"

namespace sorvex {
namespace {

using ui::Scaled;

// At 96 dots per inch.
constexpr int kHeight = 54;
constexpr int kMargin = 8;
constexpr Size kButton{120, 23};

SearchScope ScopeOf(const IPropLyricsSearchProps& settings) {
    return {settings.GetSearchPath(), settings.GetSearchSubFolder()};
}

// Looked up on first use and then kept, so a folder that was assigned earlier stays in force.
const std::wstring& DataFolder() {
    if (TfrLyricsSearch::dataFolder.empty()) TfrLyricsSearch::dataFolder = UserDataFolder();
    return TfrLyricsSearch::dataFolder;
}

}  // namespace

// `D:\My Songs` comes back in quotes, `D:\Songs` unchanged. Quotes inside are doubled, but not in
// a folder that needs no quoting.
std::wstring QuotedSearchFolder(const std::wstring& folder) {
    if (folder.find_first_of(L" ;") == std::wstring::npos) return folder;
    return L'"' + ReplaceAll(folder, L"\"", L"\"\"") + L'"';
}

// Adding `D:\My Songs` to `C:\A` gives `C:\A;"D:\My Songs"`. A path of blanks counts as empty, so
// the result does not start with a ";".
std::wstring WithChosenFolder(const std::wstring& path, const std::wstring& folder, bool adding) {
    const std::wstring quoted = QuotedSearchFolder(folder);
    return adding && !Trim(path).empty() ? path + L';' + quoted : quoted;
}

bool IsCacheCurrent(const std::optional<LyricsCacheInfo>& cache, const IPropLyricsSearchProps& settings) {
    return cache && EqualsIgnoreCase(cache->scope.path, settings.GetSearchPath()) &&
           cache->scope.subFolders == settings.GetSearchSubFolder();
}

std::wstring FormatDateTime(std::wstring_view pattern, const SYSTEMTIME& time) {
    const auto digits = [](int number, std::size_t count) {
        std::wstring text = std::to_wstring(number);
        // The min keeps the unsigned subtraction from wrapping when the number has more digits
        // than `count`; such a number is written whole.
        return std::wstring(count - std::min(count, text.size()), L'0') + text;
    };
    const std::pair<std::wstring_view, std::wstring> fields[] = {
        {L"YYYY", digits(time.wYear, 4)}, {L"MM", digits(time.wMonth, 2)},  {L"DD", digits(time.wDay, 2)},
        {L"HH", digits(time.wHour, 2)},   {L"NN", digits(time.wMinute, 2)}, {L"SS", digits(time.wSecond, 2)},
    };
    std::wstring text;
    while (!pattern.empty()) {
        // Fields are matched in upper case at the current position, and "NN" is the minute because
        // "MM" is the month. Other characters are copied as they are.
        const auto field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        if (field != std::end(fields)) {
            text += field->second;
            pattern.remove_prefix(field->first.size());
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

TfrLyricsSearch::TfrLyricsSearch(const FrameSite& site, const Selected<IPropLyricsSearchProps>& objects)
    : TfrBase(site, TSTR::Caption(CaptionText::FileCache)), objects_(objects) {
    // Null if the object is no TCustomProperty; the frame then does not follow its changes.
    listened_ = dynamic_cast<TCustomProperty*>(&objects_.First());
    if (listened_) listened_->AddListener(*this);
    create_.onClick = [this] { BuildCache(); };
    LoadCacheState();
}

TfrLyricsSearch::~TfrLyricsSearch() {
    // Must come before the teardown, or a change could reach a frame whose controls are gone.
    if (listened_) listened_->RemoveListener(*this);
    Destroy();
}

int TfrLyricsSearch::PreferredHeight(int) const {
    return Scaled(kHeight);
}

void TfrLyricsSearch::LayOut() {
    const Rect inside = Interior();
    const int top = inside.top + (inside.Height() - Scaled(kButton.height)) / 2;
    create_.SetBounds(Rect::At({inside.left + Scaled(kMargin), top}, Scaled(kButton)));
    // Two margins: one to the left of the button and one between it and the path.
    const int left = create_.ScreenRect().Width() + inside.left + Scaled(2 * kMargin);
    const int height = Scaled(kButton.height - 4);
    cachePaths_.SetBounds({left, top + 2, std::max(left, inside.right - Scaled(kMargin)), top + 2 + height});
}

// Only the search path and its sub-folder flag decide whether the cache fits.
void TfrLyricsSearch::PropertyChanged(TCustomProperty&) {
    if (ScopeOf(objects_.First()) != shownFor_) LoadCacheState();
}

void TfrLyricsSearch::LoadCacheState() {
    shownFor_ = ScopeOf(objects_.First());
    const std::optional<LyricsCacheInfo> cache = GetLyricsCacheInfo(DataFolder());
    if (cache) dateText_ = FormatDateTime(TSTR::Etc(EtcText::DateTimePattern), cache->written);
    cachePaths_.SetText(cache ? cache->scope.path : std::wstring());
    const std::wstring state = IsCacheCurrent(cache, objects_.First())
                                   ? TSTR::Caption(CaptionText::CreatedAt) + dateText_
                                   : TSTR::Caption(CaptionText::NotCreated);
    SetCaption(TSTR::Caption(CaptionText::FileCache) + Format(L" <{}>", state));
}

// From the settings as they are here, saved or not.
void TfrLyricsSearch::BuildCache() {
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // Puts the old cursor back even if building throws.
    const ScopeExit restore([previous] { SetCursor(previous); });
    TLyricsSearch::CreatePlain(DataFolder())->BuildCache(ScopeOf(objects_.First()), {.force = true, .wait = true});
    LoadCacheState();
}

}  // namespace sorvex
