/*
 * Turns row descriptions into live grid rows and keeps them in step with the selected objects.
 * AddTo copies the description and the object pointers into one shared block that the grid's
 * handlers hold, so a description may be a temporary. A change goes through Write to the objects
 * and then refreshes the grid, which brings the rows to Refresh. Table wraps a list of rows as a
 * controller and shares that list between its handlers.
 */
#include "editor/controllers/Row.h"

#include <algorithm>
#include <memory>

namespace sorvex {
namespace {

// For an editor that is neither an up-down nor a track bar std::get throws, so Scaled is limited
// to those two.
std::pair<int, int> RangeOf(const TControlData& editor) {
    if (const auto* upDown = std::get_if<TUpDownControlData>(&editor)) return {upDown->MinValue, upDown->MaxValue};
    const auto& trackBar = std::get<TTrackBarControlData>(editor);
    return {trackBar.MinValue, trackBar.MaxValue};
}

// Halves round away from the low end of the range that is mapped, whichever way the other one runs.
Row::Conversion Rescaling(int fromFirst, int fromLast, int toFirst, int toLast) {
    // Both pairs are turned round together, so the ends stay matched: (10, 0, 1, 5) becomes (0,
    // 10, 5, 1), where 10 still goes with 1.
    if (fromFirst > fromLast) return Rescaling(fromLast, fromFirst, toLast, toFirst);
    return [=](const Variant& value) { return RescaleVariant(value, fromFirst, fromLast, toFirst, toLast); };
}

}  // namespace

Row& Row::Indented(int levels) {
    indent_ = levels * kSubRowIndent;
    return *this;
}

Row& Row::DrawnAs(std::function<std::wstring(const Variant&)> text) {
    text_ = std::move(text);
    return *this;
}

Row& Row::Converted(Conversion toShown, Conversion toStored) {
    toShown_ = std::move(toShown);
    toStored_ = std::move(toStored);
    return *this;
}

Row& Row::Scaled(int storedAtMin, int storedAtMax) {
    const auto [min, max] = RangeOf(editor_);
    return Converted(Rescaling(storedAtMin, storedAtMax, min, max), Rescaling(min, max, storedAtMin, storedAtMax));
}

Row& Row::Corrected(Conversion correct) {
    // This is the slot that Converted and Scaled fill as well, so of these calls the last one
    // decides how an entry is stored.
    toStored_ = std::move(correct);
    readsBack_ = true;
    return *this;
}

Row& Row::Reloaded() {
    reloaded_ = true;
    return *this;
}

Row& Row::EnabledWhen(Gate condition) {
    enabledWhen_ = std::move(condition);
    return *this;
}

Row& Row::VisibleWhen(Gate condition) {
    visibleWhen_.push_back(std::move(condition));
    return *this;
}

Row& Row::AtRefresh(Refresher refresher) {
    refresher_ = std::move(refresher);
    return *this;
}

PlacedRow Row::AddTo(TValueInfoList& grid, Selection objects) const {
    struct Bound {
        Row row;
        std::vector<Aspect*> objects;
    };
    // A Selection is a span and owns nothing, so the pointers are copied for handlers that run
    // after the call has returned.
    const auto bound = std::make_shared<const Bound>(Bound{*this, {objects.begin(), objects.end()}});

    TValueInfo& info = grid.AddValueInfo(caption_, editor_, Read(objects));
    info.Indent = indent_;
    info.OnDrawValue = text_;
    info.OnRefresh = [bound](TValueInfo& row) { bound->row.Refresh(row, bound->objects); };
    info.OnChange = [bound, &grid](TValueInfo& row) {
        bound->row.Write(row, bound->objects);
        grid.RefreshGrid();
    };
    // The objects are written in order, so the last one shows where a setter ended up. There must
    // be at least one object here, and Merge needs one too.
    return {info, [bound, &info] { info.ShowValue(bound->row.Read(Selection(bound->objects).last(1))); }};
}

Variant Row::ToShown(const Variant& stored) const {
    // An empty value stands for objects that disagree, and it passes through unconverted.
    return toShown_ && !stored.IsEmpty() ? toShown_(stored) : stored;
}

Variant Row::Read(Selection objects) const {
    return field_.get ? ToShown(field_.Merge(objects)) : Variant();
}

void Row::Write(TValueInfo& row, Selection objects) const {
    const Variant stored = toStored_ ? toStored_(row.Value()) : row.Value();
    // Without readsBack_ an empty value is still handed to the setter. With it, the value is
    // dropped and the row goes back to what the objects hold. Reading comes after the setting, so
    // a value that a setter adjusted is shown as adjusted.
    const bool refused = readsBack_ && stored.IsEmpty();
    if (field_.set && !refused) Selected<Aspect>(objects).Apply(field_.set, stored);
    if (readsBack_) row.ShowValue(Read(objects));
}

void Row::Refresh(TValueInfo& row, Selection objects) const {
    if (reloaded_) row.ShowValue(Read(objects));
    if (enabledWhen_) row.SetEnabled(enabledWhen_(objects));
    if (!visibleWhen_.empty()) {
        row.SetVisible(std::ranges::all_of(visibleWhen_, [&](const Gate& holds) { return holds(objects); }));
    }
    // Runs last, so a refresher can override the value, enabling and visibility set above.
    if (refresher_) refresher_(row, objects);
}

Rows Concatenate(std::initializer_list<Rows> groups) {
    Rows all;
    for (const Rows& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

Rows AllVisibleWhen(const Gate& condition, Rows rows) {
    for (Row& row : rows) row.VisibleWhen(condition);
    return rows;
}

void AddRows(TValueInfoList& grid, Selection objects, const Rows& rows) {
    for (const Row& row : rows) row.AddTo(grid, objects);
}

void Couple(const PlacedRow& a, const PlacedRow& b) {
    // The added step follows the row's own write and grid refresh. It shows the partner's value
    // without writing it, so the two rows do not set each other off.
    AfterChange(a.info, [show = b.showLast](TValueInfo&) { show(); });
    AfterChange(b.info, [show = a.showLast](TValueInfo&) { show(); });
}

TCustomPropertyController Table(int order, Rows rows, Gate gate) {
    const auto table = std::make_shared<const Rows>(std::move(rows));
    const auto canControl = [table, gate = std::move(gate)](Selection objects) {
        // The gate is asked after the rows have accepted the objects, as a Gate expects. One row
        // that does not fit turns the whole table away.
        return std::ranges::all_of(*table, [&](const Row& row) { return row.Fits(objects); }) &&
               (!gate || gate(objects));
    };
    return {order, canControl, [table](Selection objects, TValueInfoList& grid) { AddRows(grid, objects, *table); }};
}

}  // namespace sorvex
