#pragma once

#include <memory>
#include <vector>

#include "editor/form/TreeNode.h"
#include "engine/presets/PresetManager.h"

namespace sorvex {

struct MeterKind;

// Every settings object, as the editor's tree shows them, with the selection, the checks and the commands that
// change the tree. Nothing is stored before ApplyChanges. It needs no window.
class SettingsTree : Pinned {
public:
    // `host` is the module that started the editor. The first node is selected.
    explicit SettingsTree(HMODULE host);

    // Stands above the top level, and is never shown.
    const TreeNode& Root() const { return root_; }
    const TPresetManager& Presets() const { return presets_; }

    // Both give null without a match. An address is only compared, so it may be any number.
    TreeNode* FindByPropertyID(std::int32_t id) const;
    TreeNode* FindByAddress(std::uintptr_t settings) const;
    static std::uintptr_t AddressOf(const TCustomProperty& settings) {
        return reinterpret_cast<std::uintptr_t>(&settings);
    }

    TreeNode& Selection() const { return *selection_; }
    // Without multi-selection, exactly the selected node and all below it are checked.
    void Select(TreeNode& node);
    void SelectAlone(TreeNode& node);
    bool IsMultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool IsChecked(const TreeNode& node) const;
    // With all below it. A node above is checked when all its children are.
    void CheckNode(TreeNode& node, bool checked);
    // What the property page edits.
    std::vector<Aspect*> CheckedObjects() const;

    // These work on the selection, and select what they create or, after a deletion, a neighbour.
    bool CanCreateSet() const;
    // A copy of the selected set, or else one with the kind's defaults.
    void CreateSet();
    bool CanCreateFolder() const { return selection_->Groups(); }
    void CreateFolder();
    // A folder goes with all its sets.
    void DeleteSelection();

    // A name that is not allowed changes nothing.
    void Rename(TreeNode& node, const std::wstring& name);
    static bool CanMove(TreeNode& set, TreeNode& target);
    void Move(TreeNode& set, TreeNode& target);

    // Reloads what another process has saved, and gives the nodes concerned.
    std::vector<TreeNode*> ReloadChangedProperty(std::int32_t id);
    bool IsModified();
    void ApplyChanges();

private:
    TreeNode& Add(TreeNode& parent, std::wstring text, NodeImage image = {}, std::shared_ptr<Aspect> object = {});
    TreeNode& AddSet(TreeNode& parent, std::shared_ptr<TMeterProperty> set);
    void AddPresets(TreeNode& heading);
    void AddKind(TreeNode& heading, const MeterKind& kind);
    void UncheckAll();
    std::wstring FreeSetId(const TreeNode& kind) const;
    void RetireSet(TreeNode& node);
    static std::unique_ptr<TreeNode> Detach(TreeNode& node);

    TPresetManager presets_;
    TreeNode root_;
    TreeNode* selection_ = nullptr;
    int lastSerial_ = 0;
    bool multiSelect_ = false;
    bool modified_ = false;
    // Deleted sets, whose keys go when the changes are applied.
    std::vector<std::shared_ptr<TMeterProperty>> removed_;
};

}  // namespace sorvex
