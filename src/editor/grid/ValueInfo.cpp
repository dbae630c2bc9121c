/*
 * Holds the rows, turns their values into text and reports changes. A new value is stored,
 * announced to the grid through the list, and then handed to the row's OnChange. A refresh runs
 * the rows' OnRefresh handlers under a lock, which holds back nested refreshes and announcements,
 * and then tells the grid once.
 */
#include "editor/grid/ValueInfo.h"

#include "foundation/Colors.h"

namespace sorvex {

RowCaption::RowCaption(std::wstring text) : text(std::move(text)) {}
RowCaption::RowCaption(const wchar_t* text) : text(text) {}
RowCaption::RowCaption(NameText entry) : text(TSTR::Name(entry)) {}
RowCaption::RowCaption(CaptionText entry) : text(TSTR::Caption(entry)) {}

namespace {

// For 0 to 100 with only a MaxText of "Full", 100 gives "Full" and 40 gives nothing. An empty
// result tells the caller to show the value in its own way.
std::wstring TextAtEnd(const auto& range, const Variant& value) {
    if (value == range.MinValue && !range.MinText.empty()) return range.MinText;
    return value == range.MaxValue ? range.MaxText : std::wstring();
}

// Picks the text by the row's kind. Kinds without an overload of their own, such as labels, take
// the generic one and show the plain value.
struct TextOf {
    const Variant& value;

    std::wstring operator()(const auto&) const { return value.AsString(); }
    std::wstring operator()(const TEditControlData& data) const { return value.AsString() + data.Suffix; }
    std::wstring operator()(const TDropDownControlData& data) const { return data.ItemText(data.IndexOf(value)); }
    std::wstring operator()(const TTrackBarControlData& data) const { return TextAtEnd(data, value); }
    std::wstring operator()(const TYesNoControlData& data) const {
        return value.AsBoolean() ? data.YesText : data.NoText;
    }
    std::wstring operator()(const TUpDownControlData& data) const {
        const std::wstring end = TextAtEnd(data, value);
        // A named end replaces the number together with its suffix.
        return end.empty() ? value.AsString() + data.Suffix : end;
    }
    std::wstring operator()(const TColorBoxControlData&) const {
        return value == kNoColor ? TSTR::Value(ValueText::None) : std::wstring();
    }
};

}  // namespace

TValueInfo::TValueInfo(TValueInfoList& owner, std::wstring caption, TControlData data, Variant value)
    : owner_(owner), caption_(std::move(caption)), data_(std::move(data)), value_(std::move(value)) {}

void TValueInfo::SetValue(const Variant& value) {
    // Variants compare across types, so the text "5" does not replace the number 5, and OnChange
    // stays quiet.
    if (value == value_) return;
    // Stored before OnChange runs, so the handler reads the new value from the row.
    ShowValue(value);
    DoChange();
}

void TValueInfo::SetAsBoolean(bool value) {
    ShowValue(value);
    DoChange();
}

void TValueInfo::ShowValue(const Variant& value) {
    value_ = value;
    owner_.RowChanged();
}

void TValueInfo::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) owner_.RowChanged();
}

void TValueInfo::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) owner_.VisibilityChanged();
}

std::wstring TValueInfo::ValueText() const {
    if (value_.IsEmpty()) return {};
    return OnDrawValue ? OnDrawValue(value_) : std::visit(TextOf{value_}, data_);
}

// Finds the prefix anywhere in the text, whereas IsOpenable accepts it only at the start.
bool TValueInfo::IsLink() const {
    return value_.AsString().find(L"http:") != std::wstring::npos;
}

// Rows also hold paths and free text, with which the shell would start a program.
bool TValueInfo::IsOpenable() const {
    return value_.AsString().starts_with(L"http://");
}

void TValueInfo::DoChange() {
    // The flag belongs to one row: an OnRefresh that sets another row's value still runs that
    // row's OnChange.
    if (!inRefresh_ && OnChange) OnChange(*this);
}

void TValueInfo::Refresh() {
    const ScopedValue refreshing(inRefresh_, true);
    if (OnRefresh) OnRefresh(*this);
}

TValueInfo& TValueInfoList::AddValueInfo(RowCaption caption, TControlData data, Variant value) {
    // Growing a deque at its end does not move its elements, so the pointers in visible_ stay
    // valid. The grid is not told here; adding rows within Update does that.
    return *visible_.emplace_back(
        &items_.emplace_back(*this, std::move(caption.text), std::move(data), std::move(value)));
}

void TValueInfoList::Clear() {
    // The pointers go before the rows they point to.
    visible_.clear();
    items_.clear();
    RefreshGrid();
}

void TValueInfoList::RefreshGrid() {
    if (locked_) return;
    {
        const ScopedValue lock(locked_, true);
        // An OnRefresh may show or hide rows, which leaves items_ alone, but must not add or clear
        // them, as that would invalidate this loop.
        for (TValueInfo& row : items_) row.Refresh();
    }
    // Runs after the lock is released, so row changes that the grid causes in response are
    // announced.
    if (OnRefreshed) OnRefreshed();
}

void TValueInfoList::Update(const std::function<void()>& build) {
    {
        // An Update within another leaves the lock as it found it, so only the outermost one
        // refreshes.
        const ScopedValue lock(locked_, true);
        build();
    }
    RefreshGrid();
}

void TValueInfoList::RowChanged() const {
    if (!locked_ && OnRowChange) OnRowChange();
}

void TValueInfoList::VisibilityChanged() {
    // Rebuilt from items_ to keep the rows in order, and even under the lock, so VisibleRows is up
    // to date inside a handler.
    visible_.clear();
    for (TValueInfo& row : items_) {
        if (row.IsVisible()) visible_.push_back(&row);
    }
    RefreshGrid();
}

}  // namespace sorvex
