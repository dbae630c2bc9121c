#pragma once

#include <memory>
#include <vector>

#include "editor/controllers/Selected.h"
#include "editor/grid/GridSetting.h"
#include "editor/pages/Frame.h"
#include "platform/ui/Controls.h"

namespace sorvex {

// Shows what the selected objects have in common: the grid, and below it the frames that their controllers ask for.
class TPropertyPage : public ui::Panel {
public:
    TPropertyPage(ui::Window& parent, IEditorServices& editor);

    // The objects must live until the next call.
    void SetObjects(Selection objects);
    void Clear();

private:
    struct DockedFrame {
        std::unique_ptr<TfrBase> frame;
        std::unique_ptr<ui::Splitter> splitter;
    };

    void LayOut() override;
    void Dock(std::unique_ptr<TfrBase> frame);

    IEditorServices& editor_;
    TfrGridSetting grid_{*this};
    ui::Label nothingInCommon_;
    std::vector<DockedFrame> frames_;
};

}  // namespace sorvex
