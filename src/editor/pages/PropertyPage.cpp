/*
 * Builds the page for a selection: old frames and rows go first, then the grid gets its rows and
 * each controller may add a frame. Layout comes last, since it needs the frames just docked.
 * Frames stack from the bottom up, and the grid or the label takes what is left.
 */
#include "editor/pages/PropertyPage.h"

#include <ranges>

#include "editor/controllers/Controllers.h"

namespace sorvex {
namespace {

constexpr int kGap = 5;
constexpr int kLeastGridHeight = 46;

}  // namespace

TPropertyPage::TPropertyPage(ui::Window& parent, IEditorServices& editor)
    : Panel(parent),
      editor_(editor),
      nothingInCommon_(*this, TSTR::Etc(EtcText::NoCommonItems), SS_CENTER | SS_CENTERIMAGE) {
    nothingInCommon_.Enable(false);
}

void TPropertyPage::Clear() {
    frames_.clear();
    grid_.Rows().Clear();
}

void TPropertyPage::SetObjects(Selection objects) {
    Clear();
    BuildRows(objects, grid_.Rows());
    const auto controllers = ControllersFor(objects);
    for (const TCustomPropertyController* controller : controllers) {
        if (controller->CreateFrame) Dock(controller->CreateFrame(objects, {*this, editor_}));
    }
    // With controllers but no rows, both stay hidden.
    grid_.Show(!grid_.Rows().Items().empty());
    nothingInCommon_.Show(controllers.empty());
    LayOut();
}

void TPropertyPage::Dock(std::unique_ptr<TfrBase> frame) {
    DockedFrame& docked = frames_.emplace_back(std::move(frame));
    if (!docked.frame->NeedsSplitter()) return;
    docked.splitter = std::make_unique<ui::Splitter>(*this, Edge::Bottom);
    // Captures the frame and not its DockedFrame, which moves when frames_ grows. Growth adds to
    // the height on screen, which may be less than the preferred one.
    docked.splitter->onDrag = [this, &frame = *docked.frame](int growth) {
        frame.SetPreferredHeight(frame.ScreenRect().Height() + growth);
        LayOut();
    };
}

void TPropertyPage::LayOut() {
    ui::Dock dock(ClientRect());
    for (const auto& [frame, splitter] : frames_ | std::views::reverse) {
        // Of 400 pixels at normal scaling, the lowest frame gets at most 349, which leaves 5 for
        // the gap and 46 for the grid.
        const int room = dock.Rest().Height() - ui::Scaled(kLeastGridHeight + kGap);
        frame->SetBounds(dock.Bottom(std::min(frame->PreferredHeight(dock.Rest().Width()), room)));
        const Rect gap = dock.Bottom(ui::Scaled(kGap));
        if (splitter) splitter->SetBounds(gap);
    }
    grid_.SetBounds(dock.Rest());
    nothingInCommon_.SetBounds(dock.Rest());
}

}  // namespace sorvex
