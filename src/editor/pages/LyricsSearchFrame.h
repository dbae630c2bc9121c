#pragma once

#include <optional>

#include "editor/controllers/Selected.h"
#include "editor/pages/Frame.h"
#include "engine/lyrics/LyricsCacheFile.h"
#include "engine/lyrics/LyricsSearchProperty.h"
#include "platform/ui/Controls.h"

namespace sorvex {

// A chosen search folder as the search path writes it: quoted when it holds a blank or a ";", which part folders.
std::wstring QuotedSearchFolder(const std::wstring& folder);
// The path after a folder was chosen: the folder alone, or with `adding` one more at the end of what is there.
std::wstring WithChosenFolder(const std::wstring& path, const std::wstring& folder, bool adding);

// Whether the cache file was made for these settings. A cache whose head cannot be read never is.
bool IsCacheCurrent(const std::optional<LyricsCacheInfo>& cache, const IPropLyricsSearchProps& settings);

// Fills "YYYY/MM/DD HH:NN:SS".
std::wstring FormatDateTime(std::wstring_view pattern, const SYSTEMTIME& time);

// Says whether the lyrics cache fits the settings of the first object, and builds it at once.
class TfrLyricsSearch final : public TfrBase, IPropertyListener {
public:
    TfrLyricsSearch(const FrameSite& site, const Selected<IPropLyricsSearchProps>& objects);
    ~TfrLyricsSearch() override;

    int PreferredHeight(int width) const override;

    // The cache file's folder; tests choose their own.
    static inline std::wstring dataFolder;

private:
    void LayOut() override;
    void PropertyChanged(TCustomProperty& sender) override;
    void LoadCacheState();
    void BuildCache();

    Selected<IPropLyricsSearchProps> objects_;
    TCustomProperty* listened_ = nullptr;
    SearchScope shownFor_;   // the settings that the state was loaded for
    std::wstring dateText_;  // kept when the cache cannot be read
    ui::Button create_{*this, TSTR::Caption(CaptionText::BuildCache)};
    ui::Edit cachePaths_{*this, ES_AUTOHSCROLL | ES_READONLY, 0};
};

}  // namespace sorvex
