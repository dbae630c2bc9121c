#pragma once

#include <optional>
#include <vector>

#include "editor/controllers/Selected.h"
#include "editor/pages/Frame.h"
#include "editor/pages/MeterIcons.h"
#include "editor/pages/PresetEntries.h"
#include "engine/presets/PresetProperty.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"

namespace sorvex {

// The meters of a preset on the left, and the sets that can be added on the right.
// For several presets it starts empty, and the first change overwrites them all.
class TfrPresetSetting final : public TfrBase {
public:
    TfrPresetSetting(const FrameSite& site, const Selected<IPropMeters>& presets);
    ~TfrPresetSetting() override;

    int PreferredHeight(int width) const override;
    bool NeedsSplitter() const override { return true; }
    void SetPreferredHeight(int height) override;

private:
    void LayOut() override;
    void ConnectLists();
    void ConnectButtons();

    ui::ListView::Item ItemOf(const TMeterProperty& set) const;
    void ShowEntries();
    // Of that kind alone, or without one of all.
    void ShowChoices(std::optional<int> kind);
    void OpenFilterMenu();

    bool CanAdd() const;
    void Add();
    void Delete();
    // After every change of the entries.
    void Commit();
    void UpdateButtons();
    void PreviewEntry();
    void PreviewChoice();
    bool IsDraggedOnto(ui::Window& source, const ui::Window& target);

    IEditorServices& editor_;
    Selected<IPropMeters> presets_;
    std::vector<TMeterProperty*> sets_;
    std::optional<int> fixedKind_;
    PresetEntries entries_;
    std::vector<TMeterProperty*> choices_;
    MeterIcons icons_;
    Lifetime lifetime_;

    ui::Label entryHeading_;
    ui::ListView entryList_;
    ui::Button add_{*this, L"<"};
    ui::Button delete_{*this, L">"};
    ui::Button up_{*this, L"↑"};
    ui::Button down_{*this, L"↓"};
    ui::Splitter splitter_{*this, Edge::Left};
    ui::Label choiceHeading_;
    ui::Button filter_{*this};
    ui::Button filterMenu_{*this, L"▼"};
    ui::Button iconView_{*this, {}, BS_AUTOCHECKBOX | BS_PUSHLIKE};
    ui::ListView choiceList_;
};

}  // namespace sorvex
