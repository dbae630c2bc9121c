/*
 * Shows a preset's meters on the left and the sets that can be added on the right. The left list
 * passes its selection to entries_; buttons, drags and the Delete key change entries_ and then go
 * through Commit, which refills the left list and writes the result to the selected presets.
 * Indexes of the right list refer to choices_, which ShowChoices rebuilds together with that list.
 * Sizes and the icon view are kept in one static Layout, so the next frame starts with them.
 */
#include "editor/pages/PresetFrame.h"

#include <algorithm>

#include "engine/meter/MeterFactory.h"
#include "platform/Menu.h"
#include "platform/Module.h"
#include "platform/ui/Form.h"

namespace sorvex {
namespace {

using ui::Scaled;

constexpr int kColumnCount = 2;

// What the user has adjusted, which outlasts the selection.
struct Layout {
    int height = Scaled(220);
    int leftWidth = Scaled(310);
    std::array<int, kColumnCount> entryColumns{Scaled(140), Scaled(130)};
    std::array<int, kColumnCount> choiceColumns{Scaled(140), Scaled(130)};
    bool iconView = true;
};

// A local static, so that Scaled runs at the first use and not while the program is starting.
Layout& Remembered() {
    static Layout layout;
    return layout;
}

Strings ColumnCaptions() {
    return {TSTR::Caption(CaptionText::Name), TSTR::Caption(CaptionText::MeterName)};
}

ui::UniqueIcon Glyph(const wchar_t* name) {
    return ui::LoadSizedIcon(ThisModule(), name, Scaled(16));
}

int KindOf(const TMeterProperty& set) {
    return MeterIcons::IndexOfTypeName(set.GetKindName());
}

// A name that matches no kind leaves the preset open to all kinds.
std::optional<int> FixedKindOf(const IPropMeters& preset) {
    const int kind = MeterIcons::IndexOfTypeName(preset.GetFixedMeterType());
    return kind >= 0 ? std::optional(kind) : std::nullopt;
}

}  // namespace

// For several presets the entry list starts empty, and the first edit gives them all the same
// list. The fixed kind is taken from the first preset.
TfrPresetSetting::TfrPresetSetting(const FrameSite& site, const Selected<IPropMeters>& presets)
    : TfrBase(site, TSTR::Caption(CaptionText::ChooseMeters)),
      editor_(site.editor),
      presets_(presets),
      sets_(editor_.ListMeterProperties()),
      fixedKind_(FixedKindOf(presets.First())),
      entries_(presets.Count() == 1 ? presets.First().GetMeters() : Strings(), sets_, fixedKind_.has_value()),
      entryHeading_(*this, TSTR::Caption(CaptionText::SelectedSettings), SS_CENTERIMAGE | SS_ENDELLIPSIS),
      entryList_(*this, ColumnCaptions(), icons_.GetLargeImages()),
      choiceHeading_(*this, TSTR::Caption(CaptionText::AvailableSettings), SS_CENTERIMAGE | SS_ENDELLIPSIS),
      choiceList_(*this, ColumnCaptions(), icons_.GetLargeImages()) {
    for (int column = 0; column < kColumnCount; ++column) {
        entryList_.SetColumnWidth(column, Remembered().entryColumns[column]);
        choiceList_.SetColumnWidth(column, Remembered().choiceColumns[column]);
    }
    iconView_.SetChecked(Remembered().iconView);
    choiceList_.ShowAsIcons(Remembered().iconView);
    ConnectLists();
    ConnectButtons();
    ShowEntries();
    ShowChoices(fixedKind_);
}

TfrPresetSetting::~TfrPresetSetting() {
    // A width of 0 is not kept, or the column would come back invisible. The widths have to be
    // read before Destroy, while the lists still exist.
    const auto remember = [](int& stored, int width) { stored = width > 0 ? width : stored; };
    for (int column = 0; column < kColumnCount; ++column) {
        remember(Remembered().entryColumns[column], entryList_.ColumnWidth(column));
        remember(Remembered().choiceColumns[column], choiceList_.ColumnWidth(column));
    }
    Destroy();
}

int TfrPresetSetting::PreferredHeight(int) const {
    return Remembered().height;
}

void TfrPresetSetting::SetPreferredHeight(int height) {
    Remembered().height = std::max(height, Scaled(100));
}

void TfrPresetSetting::LayOut() {
    constexpr int kHeadingHeight = 24;
    constexpr int kLeastPaneWidth = 130;
    ui::Dock right(Interior());
    const int widest = right.Rest().Width() - Scaled(kLeastPaneWidth);
    // At 96 dots per inch and a remembered width of 310, an interior of 600 gives the left pane
    // 310, and one of 400 gives it 270, which leaves 130 for the right. At 200 the left pane still
    // gets its 130, at the cost of the right one.
    ui::Dock left(right.Left(std::max(std::min(Remembered().leftWidth, widest), Scaled(kLeastPaneWidth))));
    splitter_.SetBounds(right.Left(Scaled(4)));

    entryHeading_.SetBounds(left.Top(Scaled(kHeadingHeight)));
    ui::Dock buttons(left.Right(Scaled(30)));
    // Takes off a gap between the list and the buttons.
    buttons.Left(Scaled(4));
    // The four buttons shrink together once the column is too short for their full height.
    const int buttonHeight = std::min(Scaled(28), buttons.Rest().Height() / 4);
    for (ui::Button* button : {&add_, &delete_, &up_, &down_}) button->SetBounds(buttons.Top(buttonHeight));
    entryList_.SetBounds(left.Rest());

    ui::Dock heading(right.Top(Scaled(kHeadingHeight)));
    heading.Bottom(1);
    iconView_.SetBounds(heading.Right(Scaled(26)));
    heading.Right(Scaled(4));
    filterMenu_.SetBounds(heading.Right(Scaled(20)));
    filter_.SetBounds(heading.Right(Scaled(40)));
    choiceHeading_.SetBounds(heading.Rest());
    choiceList_.SetBounds(right.Rest());
}

void TfrPresetSetting::ConnectLists() {
    entryList_.onSelect = [this] {
        // Comes first, because UpdateButtons asks entries_ and not the list for the selection.
        entries_.Select(entryList_.SelectedIndexes());
        UpdateButtons();
        PreviewEntry();
    };
    entryList_.onFocus = [this] { PreviewEntry(); };
    entryList_.onDoubleClick = [this](int index) { editor_.SelectPropertyNode(*entries_.All().at(index).set); };
    entryList_.onDrag = [this] {
        // Dropping entries on the available sets removes them. CanDelete is asked first, so a
        // fixed preset does not even start tracking the drag.
        if (entries_.CanDelete() && IsDraggedOnto(entryList_, choiceList_)) Delete();
    };
    entryList_.onKey = [this](UINT key) {
        if (key == VK_DELETE && entries_.CanDelete()) Delete();
        // Passed on even after a deletion, so the list still sees its keys.
        return Handling::PassedOn;
    };

    choiceList_.onSelect = [this] {
        UpdateButtons();
        PreviewChoice();
    };
    choiceList_.onFocus = [this] { PreviewChoice(); };
    choiceList_.onDoubleClick = [this](int index) { editor_.SelectPropertyNode(*choices_.at(index)); };
    choiceList_.onDrag = [this] {
        if (CanAdd() && IsDraggedOnto(choiceList_, entryList_)) Add();
    };
}

void TfrPresetSetting::ConnectButtons() {
    add_.SetIcon(Glyph(L"GLYPH_ADD"));
    add_.onClick = [this] { Add(); };
    delete_.SetIcon(Glyph(L"GLYPH_DELETE"));
    delete_.onClick = [this] { Delete(); };
    up_.SetIcon(Glyph(L"GLYPH_UP"));
    up_.onClick = [this] {
        entries_.MoveUp();
        Commit();
    };
    down_.SetIcon(Glyph(L"GLYPH_DOWN"));
    down_.onClick = [this] {
        entries_.MoveDown();
        Commit();
    };
    filter_.onClick = [this] { ShowChoices(fixedKind_); };
    filterMenu_.SetIcon(Glyph(L"GLYPH_MENU"));
    filterMenu_.onClick = [this] { OpenFilterMenu(); };
    iconView_.SetIcon(Glyph(L"GLYPH_ICON_VIEW"));
    iconView_.onClick = [this] { choiceList_.ShowAsIcons(Remembered().iconView = iconView_.IsChecked()); };
    splitter_.onDrag = [this](int growth) {
        // Measured from where the splitter stands, not from the remembered width, which LayOut may
        // have limited. With the splitter at 270 and a growth of -20, the pane becomes 250 even if
        // 310 was remembered.
        Remembered().leftWidth = ToClient(splitter_.ScreenRect().TopLeft()).x - Interior().left + growth;
        LayOut();
    };
}

// The set's kind must be known to the factory, since its index goes straight into GetKinds(). The
// same number selects the picture.
ui::ListView::Item TfrPresetSetting::ItemOf(const TMeterProperty& set) const {
    const int kind = KindOf(set);
    return {{editor_.GetGroupPrefix(set) + set.GetName(), TMeterFactory::GetKinds()[kind].GetDisplayName()}, kind};
}

void TfrPresetSetting::ShowEntries() {
    std::vector<ui::ListView::Item> items;
    for (const PresetEntries::Entry& entry : entries_.All()) {
        ui::ListView::Item& item = items.emplace_back(ItemOf(*entry.set));
        item.marked = !entry.rects.empty();
        // Refilling the list keeps the selection, so the up and down buttons can be pressed
        // repeatedly.
        item.selected = entry.selected;
    }
    entryList_.SetItems(items);
    UpdateButtons();
}

// Without a kind, all sets are offered.
void TfrPresetSetting::ShowChoices(std::optional<int> kind) {
    std::vector<std::pair<ui::ListView::Item, TMeterProperty*>> offered;
    for (TMeterProperty* set : sets_) {
        if (!kind || KindOf(*set) == kind) offered.emplace_back(ItemOf(*set), set);
    }
    std::ranges::stable_sort(offered, [](const auto& a, const auto& b) {
        const auto rank = [](const auto& o) {
            // Sorts by kind, then puts the default set first, as false comes before true. The rest
            // follow by name, which includes the folder prefix and so keeps the sets of a folder
            // together.
            return std::pair(o.first.image, o.second->GetSubKey() != kDefaultSetId);
        };
        return rank(a) != rank(b) ? rank(a) < rank(b) : SortsBefore(a.first.texts[0], b.first.texts[0]);
    });

    std::vector<ui::ListView::Item> items;
    choices_.clear();
    for (auto& [item, set] : offered) {
        items.push_back(std::move(item));
        // Filled in step with the items, since handlers use a list index to look up the set here.
        choices_.push_back(set);
    }
    choiceList_.SetItems(items);
    // The filter button shows the kind in force; a click on it returns to the preset's fixed kind
    // or to all.
    filter_.SetIcon(kind ? icons_.GetSmallImages().ToIcon(*kind) : Glyph(L"GLYPH_FILTER"));
    UpdateButtons();
}

void TfrPresetSetting::OpenFilterMenu() {
    Menu menu;
    const auto kinds = TMeterFactory::GetKinds();
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        // For a fixed preset, the menu offers its one kind.
        if (fixedKind_ && kind != fixedKind_) continue;
        menu.Add(EscapeMnemonics(kinds[kind].GetDisplayName()), [this, kind] { ShowChoices(kind); }).image =
            icons_.GetLargeImages().ToMenuImage(kind);
    }
    const Rect button = filter_.ScreenRect();
    menu.Popup({button.left, button.bottom}, lifetime_.Watch());
}

bool TfrPresetSetting::CanAdd() const {
    const std::size_t selected = choiceList_.SelectedIndexes().size();
    // A single preset takes exactly one set, because each addition would replace the one before.
    return entries_.IsSingle() ? selected == 1 : selected > 0;
}

void TfrPresetSetting::Add() {
    // New entries go to the end without a placement, in the order of the list's indexes.
    for (const int index : choiceList_.SelectedIndexes()) entries_.Add(*choices_.at(index));
    Commit();
}

void TfrPresetSetting::Delete() {
    entries_.Delete();
    Commit();
    // The selected entries are gone, so this clears the preview of a deleted one.
    PreviewEntry();
}

// Every change of the entries has to end here, or the list and the presets would no longer match
// entries_.
void TfrPresetSetting::Commit() {
    ShowEntries();
    presets_.Apply(&IPropMeters::SetMeters, entries_.ToMeters());
}

void TfrPresetSetting::UpdateButtons() {
    add_.Enable(CanAdd());
    delete_.Enable(entries_.CanDelete());
    up_.Enable(entries_.SelectedCount() > 0);
    down_.Enable(entries_.SelectedCount() > 0);
}

void TfrPresetSetting::PreviewEntry() {
    const std::vector<int> selected = entryList_.SelectedIndexes();
    // A preview needs exactly one selected entry; none or several clear it.
    editor_.PreviewMeterProperty(selected.size() == 1 ? entries_.All().at(selected.front()).set : nullptr);
}

void TfrPresetSetting::PreviewChoice() {
    const std::vector<int> selected = choiceList_.SelectedIndexes();
    editor_.PreviewMeterProperty(selected.size() == 1 ? choices_.at(selected.front()) : nullptr);
}

bool TfrPresetSetting::IsDraggedOnto(ui::Window& source, const ui::Window& target) {
    // Compared in screen coordinates, because source and target are different windows.
    return ui::TrackDrag(source, [&](Point point) { return target.ScreenRect().Contains(point); }).has_value();
}

}  // namespace sorvex
