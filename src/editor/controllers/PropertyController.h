#pragma once

// A controller turns one aspect of the selected objects into rows of the grid, a frame below the grid, or both.
// It keeps no state: what its handlers need, they capture.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "editor/controllers/Selected.h"
#include "editor/grid/ValueInfo.h"
#include "editor/pages/Frame.h"

namespace sorvex {

// A further condition for a controller. It is asked only about selections that have the controller's aspect.
using Gate = std::function<bool(Selection)>;

struct TCustomPropertyController {
    int order;  // sorts the rows of all controllers
    std::function<bool(Selection)> CanControl;
    std::function<void(Selection, TValueInfoList&)> InitializeRows;
    std::function<std::unique_ptr<TfrBase>(Selection, const FrameSite&)> CreateFrame;
};

using ControllerList = std::vector<TCustomPropertyController>;

// The gate of what is listed only among the extended settings.
bool WhenExtended(Selection);

// A controller of the aspect A, with nothing to show yet.
template <class A>
TCustomPropertyController ControllerOf(int order, Gate gate = {}) {
    return {order, [gate = std::move(gate)](Selection objects) {
                return Selected<A>::Supports(objects) && (!gate || gate(objects));
            }};
}

// `addRows` takes (const Selected<A>&, TValueInfoList&). The page refreshes the grid when all rows are there.
template <class A>
TCustomPropertyController RowController(int order, auto addRows, Gate gate = {}) {
    TCustomPropertyController controller = ControllerOf<A>(order, std::move(gate));
    controller.InitializeRows = [addRows](Selection objects, TValueInfoList& rows) {
        addRows(Selected<A>(objects), rows);
    };
    return controller;
}

// Gives a controller a frame, which is constructed from (const FrameSite&, Selected<A>).
template <class A, std::derived_from<TfrBase> Frame>
TCustomPropertyController WithFrame(TCustomPropertyController controller) {
    controller.CreateFrame = [](Selection objects, const FrameSite& site) -> std::unique_ptr<TfrBase> {
        return std::make_unique<Frame>(site, Selected<A>(objects));
    };
    return controller;
}

// A row that shows what `get` gives and hands each change to `set`, in the type that `get` has.
// Leading arguments of both, such as an index, come last.
template <class A, class Get>
TValueInfo& AddSettingRow(TValueInfoList& rows, RowCaption caption, TControlData data, const Selected<A>& objects,
                          Get get, auto set, auto... arguments) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get, A&, decltype(arguments)...>>;
    TValueInfo& row = rows.AddValueInfo(std::move(caption), std::move(data), objects.Merge(get, arguments...));
    row.OnChange = [=](TValueInfo& changed) { objects.Apply(set, arguments..., changed.Value().template As<T>()); };
    return row;
}

// Adds a step to what a change of the row does already.
void AfterChange(TValueInfo& row, TValueInfo::Handler step);
void RefreshAfterChange(TValueInfo& row, TValueInfoList& rows);

// Makes a composite of rows whose handlers are set: while one of them is handled, a change of any of them keeps
// its value but writes nothing.
void MakeComposite(const std::vector<TValueInfo*>& rows);

}  // namespace sorvex
