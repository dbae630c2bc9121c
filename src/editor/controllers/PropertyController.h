#pragma once

// A controller turns one aspect of the selected objects into rows of the grid, a frame below the grid, or both.
// It keeps no state: what its handlers need, they capture.

#include <functional>
#include <memory>
#include <vector>

#include "editor/controllers/Selected.h"
#include "editor/grid/ValueInfo.h"
#include "editor/pages/Frame.h"

namespace sorvex {

// A condition for a controller or a row. It is asked only about selections that have the controller's aspect.
using Gate = std::function<bool(Selection)>;

struct TCustomPropertyController {
    int order;  // sorts the rows of all controllers
    std::function<bool(Selection)> CanControl;
    std::function<void(Selection, TValueInfoList&)> InitializeRows;
    std::function<std::unique_ptr<TfrBase>(Selection, const FrameSite&)> CreateFrame;
};

using ControllerList = std::vector<TCustomPropertyController>;

// The gates of what is listed only among the extended settings, and only in debug mode.
bool WhenExtended(Selection);
bool WhenDebugging(Selection);
// Whether the present state of no object rules the item out.
Gate Allows(DisabledItem item);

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

// Adds a step to what a change of the row does already.
void AfterChange(TValueInfo& row, TValueInfo::Handler step);

}  // namespace sorvex
