#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "editor/controllers/Field.h"

namespace sorvex {

// A row in the grid, as its controller holds it.
struct PlacedRow {
    TValueInfo& info;
    // Shows what the last of the objects holds, and writes nothing.
    std::function<void()> showLast;
};

// The description of a row: a caption, an editor and the field that it edits. A change goes to every selected object
// and refreshes the grid, at which every row tests its conditions again.
class Row {
public:
    using Conversion = std::function<Variant(const Variant&)>;
    using Refresher = std::function<void(TValueInfo&, Selection)>;

    Row(RowCaption caption, TControlData editor, Field field = {})
        : caption_(std::move(caption)), editor_(std::move(editor)), field_(std::move(field)) {}

    Row& Indented(int levels = 1);
    Row& DrawnAs(std::function<std::wstring(const Variant&)> text);

    // For a row on another scale than its field. `toShown` never sees an empty value.
    Row& Converted(Conversion toShown, Conversion toStored);
    // What the two ends of a track bar or an up-down stand for.
    Row& Scaled(int storedAtMin, int storedAtMax);
    // Stores what `correct` makes of an entry, unless that is nothing, and then shows what the objects hold.
    Row& Corrected(Conversion correct);
    // For a field that other rows change: it is read again at every refresh.
    Row& Reloaded();

    Row& EnabledWhen(Gate condition);
    // A row is visible while all of its conditions hold.
    Row& VisibleWhen(Gate condition);
    Row& ExtendedOnly() { return VisibleWhen(WhenExtended); }
    Row& AtRefresh(Refresher refresher);

    bool Fits(Selection objects) const { return !field_.isSupported || field_.isSupported(objects); }
    PlacedRow AddTo(TValueInfoList& grid, Selection objects) const;

private:
    Variant ToShown(const Variant& stored) const;
    Variant Read(Selection objects) const;
    void Write(TValueInfo& row, Selection objects) const;
    void Refresh(TValueInfo& row, Selection objects) const;

    RowCaption caption_;
    TControlData editor_;
    Field field_;
    int indent_ = 0;
    std::function<std::wstring(const Variant&)> text_;
    Conversion toShown_;
    Conversion toStored_;
    bool readsBack_ = false;
    bool reloaded_ = false;
    Gate enabledWhen_;
    std::vector<Gate> visibleWhen_;
    Refresher refresher_;
};

using Rows = std::vector<Row>;

Rows Concatenate(std::initializer_list<Rows> groups);
Rows AllVisibleWhen(const Gate& condition, Rows rows);
void AddRows(TValueInfoList& grid, Selection objects, const Rows& rows);

// For two fields of which the object moves either when the other passes it.
void Couple(const PlacedRow& a, const PlacedRow& b);

// A controller that is no more than its rows. It accepts the objects that have the aspect of their fields.
TCustomPropertyController Table(int order, Rows rows, Gate gate = {});
inline TCustomPropertyController Table(int order, const Row& row, Gate gate = {}) {
    return Table(order, Rows(1, row), std::move(gate));
}

}  // namespace sorvex
