/*
 * Gathers the controllers of all subjects into one ordered list and builds the page for a
 * selection from it. ControllersFor keeps those that accept the selection, and BuildRows lets each
 * of them add its rows in turn. The list is made at the first call and then stays unchanged, which
 * keeps the returned pointers valid.
 */
#include "editor/controllers/Controllers.h"

#include <algorithm>
#include <iterator>

namespace sorvex {
namespace {

constexpr ControllerList (*kSubjects[])() = {
    AboutControllers,  BarControllers,     ColorControllers,  CustomMeterControllers, FaceControllers,
    FrameControllers,  GlobalControllers,  GraphControllers,  LyricsControllers,      MeterControllers,
    OptionControllers, PictureControllers, PresetControllers, ScaleControllers,       ScopeControllers,
    ShapeControllers,  TextControllers,
};

const ControllerList& AllControllers() {
    static const ControllerList all = [] {
        ControllerList list;
        for (const auto subject : kSubjects) std::ranges::move(subject(), std::back_inserter(list));
        // Stable, so that equal numbers follow the order of kSubjects: the tables numbered 30 from
        // ColorControllers come before the one from FaceControllers.
        std::ranges::stable_sort(list, {}, &TCustomPropertyController::order);
        return list;
    }();
    return all;
}

}  // namespace

std::vector<const TCustomPropertyController*> ControllersFor(Selection objects) {
    std::vector<const TCustomPropertyController*> accepting;
    for (const TCustomPropertyController& controller : AllControllers()) {
        if (controller.CanControl(objects)) accepting.push_back(&controller);
    }
    return accepting;
}

void BuildRows(Selection objects, TValueInfoList& rows) {
    rows.Clear();
    rows.Update([&] {
        for (const TCustomPropertyController* controller : ControllersFor(objects)) {
            // A controller may come without a function that adds rows, and is then passed over.
            if (controller->InitializeRows) controller->InitializeRows(objects, rows);
        }
    });
}

}  // namespace sorvex
