/*
 * Holds the settings of the lyrics meter, grouped in aspects that TLyricsMeterProperty combines.
 * Each setting is a member with its key and default, read through a getter and changed through
 * Set. LayoutRows reads the font and row settings, and LyricsSource those for priority, character
 * code and tag correction. A setter here does not reload lyrics or lay out rows by itself; its
 * caller has to see to that.
 */
#pragma once

#include <cstdint>

#include "engine/lyrics/CharacterCode.h"
#include "engine/lyrics/TagCorrection.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

// A font whose size 0 is fitted to the text, within two limits.
class IPropFont2 : public FontSettings {
public:
    std::uint8_t GetFontMinSize() const { return *fontMinSize_; }
    void SetFontMinSize(std::uint8_t points) { fontMinSize_.Set(points); }
    std::uint8_t GetFontMaxSize() const { return *fontMaxSize_; }
    void SetFontMaxSize(std::uint8_t points) { fontMaxSize_.Set(points); }

protected:
    // Size 0 makes a new meter start with a fitted font.
    IPropFont2() : FontSettings(kDefaultFontName, 0) {}

private:
    // ChooseFont uses these limits when the low seven bits of the font size are 0, and ignores
    // them for a fixed size.
    Setting<std::uint8_t> fontMinSize_{*this, L"FontMinSize", 6};
    Setting<std::uint8_t> fontMaxSize_{*this, L"FontMaxSize", 20};
};

// Aspect is a virtual base here and in IPropLyricsProps, so a class that derives from both has one
// Aspect, not two.
class IPropDisplayRowCount : public virtual Aspect {
public:
    // 0 is as many as fit.
    std::uint8_t GetRowCount() const { return *rowCount_; }
    void SetRowCount(std::uint8_t rows) { rowCount_.Set(rows); }

private:
    Setting<std::uint8_t> rowCount_{*this, L"RowCount", 0};
};

// None keeps the order of the text. The others sort rows by the start of their first occurrence,
// and Descending puts the latest at the top.
enum class LyricsSort : std::uint8_t { None, Ascending, Descending };

// Which of the two middle rows of the view the current line takes.
enum class ActiveRowPosition : std::uint8_t { Lower, Upper };

// Embedded looks in the media first and searches for files if that fails. ExternalFile searches
// first and falls back on the media when no candidate is found.
enum class LyricsPriority : std::uint8_t { ExternalFile, Embedded };

class IPropLyricsProps : public virtual Aspect {
public:
    bool GetHideNotHaveTag() const { return *hideNotHaveTag_; }
    void SetHideNotHaveTag(bool hide) { hideNotHaveTag_.Set(hide); }
    LyricsSort GetSortType() const { return *sortType_; }
    void SetSortType(LyricsSort sort) { sortType_.Set(sort); }
    // The numeric value counts: LyricsTimeline subtracts it from the row count before halving.
    // With 4 rows, Lower gives 4 / 2 = 2 rows above the current one and Upper gives 3 / 2 = 1;
    // with 5 rows both give 2.
    ActiveRowPosition GetActiveRowPositon() const { return *activeRowPosition_; }
    void SetActiveRowPositon(ActiveRowPosition position) { activeRowPosition_.Set(position); }
    bool GetSmoothScroll() const { return *smoothScroll_; }
    void SetSmoothScroll(bool smooth) { smoothScroll_.Set(smooth); }
    std::uint16_t GetScrollTime() const { return *scrollTime_; }
    void SetScrollTime(std::uint16_t ms) { scrollTime_.Set(ms); }
    // Of files without a byte-order mark.
    CharacterCode GetCharacterCode() const { return *characterCode_; }
    // Lyrics already loaded keep their old decoding until LyricsSource::Reload, which the file
    // menu calls right after this.
    void SetCharacterCode(CharacterCode code) { characterCode_.Set(code); }
    LyricsPriority GetSearchPriority() const { return *searchPriority_; }
    void SetSearchPriority(LyricsPriority priority) { searchPriority_.Set(priority); }
    TagCorrection GetTagCorrectionType() const { return *tagCorrectionType_; }
    // Applies to text embedded in the media as well as to files, at the time they are loaded.
    void SetTagCorrectionType(TagCorrection correction) { tagCorrectionType_.Set(correction); }
    // A blank line that lasts no longer than this is left out; 0 keeps them all.
    std::uint16_t GetExclusionBlankLine() const { return *exclusionBlankLine_; }
    void SetExclusionBlankLine(std::uint16_t ms) { exclusionBlankLine_.Set(ms); }
    // The rows that a drag of one row's height moves.
    std::uint8_t GetDragScrollQuantity() const { return *dragScrollQuantity_; }
    void SetDragScrollQuantity(std::uint8_t rows) { dragScrollQuantity_.Set(rows); }

private:
    Setting<bool> hideNotHaveTag_{*this, L"HideNotHaveTag", true};
    Setting<LyricsSort> sortType_{*this, L"SortType", LyricsSort::None};
    Setting<ActiveRowPosition> activeRowPosition_{*this, L"ActiveRowPositon", ActiveRowPosition::Lower};
    Setting<bool> smoothScroll_{*this, L"SmoothScroll", true};
    Setting<std::uint16_t> scrollTime_{*this, L"ScrollTime", 800};
    Setting<CharacterCode> characterCode_{*this, L"CharacterCode", CharacterCode::Ansi};
    Setting<LyricsPriority> searchPriority_{*this, L"SearchPriority", LyricsPriority::Embedded};
    Setting<TagCorrection> tagCorrectionType_{*this, L"TagCorrectionType", TagCorrection::OwnAndNextLine};
    Setting<std::uint16_t> exclusionBlankLine_{*this, L"ExclusionBlankLine", 0};
    Setting<std::uint8_t> dragScrollQuantity_{*this, L"DragScrollQuantity", 1};
};

class TLyricsMeterProperty final : public TSizeVariableMeterProperty,
                                   public IPropFont2,
                                   public IPropDisplayRowCount,
                                   public IPropStringAlignment,
                                   public IPropLyricsProps {
public:
    static constexpr wchar_t kKindName[] = L"Lyrics";

    // The virtual base Aspect is constructed before the other bases, so it exists when their
    // settings are given a reference to it. Alignment gets its default here, while the other
    // aspects bring their own.
    TLyricsMeterProperty()
        : TSizeVariableMeterProperty({
              .className = L"TLyricsMeterProperty",
              .kindName = kKindName,
              .colors = {ColorSlot::Active, ColorSlot::ActiveRow, ColorSlot::Inactive, ColorSlot::Background},
              .options = {Option::ChangeBG2PBG, Option::ShowFrame},
          }),
          IPropStringAlignment(TextAlignment::Center) {}
};

}  // namespace sorvex
