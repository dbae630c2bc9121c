// The lyrics meter.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "editor/pages/LyricsSearchFrame.h"
#include "engine/shell/Folders.h"
#include "foundation/Library.h"
#include "meters/other/lyrics/LyricsMeterProperty.h"
#include "platform/ui/Toolkit.h"

namespace sorvex {
namespace {

void AddFontRows(const Selected<IPropFont2>& objects, TValueInfoList& grid) {
    using A = IPropFont2;
    const Field size = FIELD(A, FontSize);
    const Rows sizeRows{
        Row(NameText::TextSize, UpDownFrom(ValueText::Automatic, 0, 100), size).Indented(),
        Row(NameText::MinSize, UpDown{1, 100}, FIELD(A, FontMinSize)).Indented(2).EnabledWhen(Is(size, 0)),
        Row(NameText::MaxSize, UpDown{1, 100}, FIELD(A, FontMaxSize)).Indented(2).EnabledWhen(Is(size, 0)),
    };
    AddRows(grid, objects, FontRows());
    if (ExtraSettingsVisible) AddRows(grid, objects, sizeRows);
}

// Edits a number of milliseconds in tenths of a second.
Row TenthsRow(NameText caption, int min, int max, Field field) {
    return Row(caption, UpDown{min, max}, std::move(field)).Scaled(min * 100, max * 100).DrawnAs(TenthsAsSeconds);
}

Rows BehaviourRows() {
    using A = IPropLyricsProps;
    const Field smooth = FIELD(A, SmoothScroll);
    return {
        Row(NameText::DefaultCharacterCode, ChoiceRange(ValueText::ShiftJis, ValueText::Utf8), FIELD(A, CharacterCode)),
        Row(NameText::SearchPriority, Choices({ValueText::ExternalFileFirst, ValueText::EmbeddedFirst}),
            FIELD(A, SearchPriority)),
        Row(NameText::ActiveRowPosition, Choices({ValueText::ActiveRowLower, ValueText::ActiveRowUpper}),
            FIELD(A, ActiveRowPositon))
            .ExtendedOnly(),
        Row(NameText::SortByTagTime, Choices({ValueText::None, ValueText::Ascending, ValueText::Descending}),
            FIELD(A, SortType)),
        Row(NameText::SmoothScroll, YesNo{}, smooth).ExtendedOnly(),
        TenthsRow(NameText::ScrollTime, 1, 20, FIELD(A, ScrollTime))
            .Indented()
            .EnabledWhen(Is(smooth, true))
            .ExtendedOnly(),
        Row(NameText::DragScrollQuantity, UpDown{1, 10}, FIELD(A, DragScrollQuantity)).ExtendedOnly(),
        Row(NameText::HideUntaggedLines, YesNo{}, FIELD(A, HideNotHaveTag)),
        Row(NameText::TagCorrection, Choices({ValueText::CompleteFromNextLine, ValueText::CompleteFromBothLines}),
            FIELD(A, TagCorrectionType))
            .ExtendedOnly(),
        TenthsRow(NameText::ExclusionBlankLine, 0, 100, FIELD(A, ExclusionBlankLine)).ExtendedOnly(),
    };
}

// With Shift held the folder is added to those that are there.
void BrowseForLyricsFolder(TValueInfo& row, HWND owner) {
    const bool adding = ui::IsKeyDown(VK_SHIFT);
    std::wstring title = TSTR::Caption(CaptionText::LyricsFolder);
    if (adding) title += L' ' + TSTR::Caption(CaptionText::Add);
    const std::wstring path = row.Value().AsString();
    std::wstring folder = path;
    if (SelectFolder(owner, title, {}, folder)) row.SetValue(WithChosenFolder(path, folder, adding));
}

Rows SearchRows() {
    using A = IPropLyricsSearchProps;
    const Field useCache = FIELD(A, UseFileCache);
    return {
        Row(NameText::SearchPath,
            TEllipsisControlData{.MaxLength = 1024, .ReadOnly = false, .OnEllipsisClick = BrowseForLyricsFolder},
            FIELD(A, SearchPath)),
        Row(NameText::SearchSubFolder, YesNo{}, FIELD(A, SearchSubFolder)),
        Row(NameText::DisregardedChars1, TextEdit{}, FIELD(A, DisregardedChars1)),
        Row(NameText::DisregardedChars2, TextEdit{}, FIELD(A, DisregardedChars2)),
        Row(NameText::FileCache, YesNo{}, useCache),
        Row(NameText::RebuildAtEveryStart, YesNo{}, FIELD(A, EveryTimeRemakeCache))
            .Indented()
            .EnabledWhen(Is(useCache, true)),
    };
}

}  // namespace

ControllerList LyricsControllers() {
    return {
        RowController<IPropFont2>(80, AddFontRows),
        Table(350,
              Row(NameText::RowCount, UpDownFrom(ValueText::Automatic, 0, 100), FIELD(IPropDisplayRowCount, RowCount)),
              WhenExtended),
        Table(392, BehaviourRows()),
        WithFrame<IPropLyricsSearchProps, TfrLyricsSearch>(Table(900, SearchRows())),
    };
}

}  // namespace sorvex
