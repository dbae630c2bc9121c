#pragma once

#include <functional>
#include <map>

#include "editor/form/SettingsTree.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panels.h"
#include "platform/ui/TreeView.h"

namespace sorvex {

// The left side of the editor: the settings tree, and the buttons that change it.
class TreePane : public ui::Panel {
public:
    TreePane(ui::Window& parent, SettingsTree& tree);
    ~TreePane() override { Destroy(); }

    // Shows the tree as it now is, and raises both events.
    void FollowSelection();
    void ToggleMultiSelect();
    void FocusTree() { view_.Focus(); }
    void EndEdit() { view_.EndEdit(); }

    // Other objects are checked, or their values were replaced.
    std::function<void()> onChecksChanged;
    std::function<void()> onSelectionChanged;

private:
    using Item = ui::TreeView::Item;

    struct Shown {
        Item item;
        TreeNode* node;  // may be gone until the next Mirror
        std::wstring text;
    };

    void LayOut() override;
    void ConnectView();

    // Brings the view into line with the tree.
    void Mirror();
    void MirrorChildren(const TreeNode& parent, Item parentItem);
    Item ItemOf(const TreeNode& node) const { return shown_.at(node.serial).item; }
    TreeNode* NodeOf(Item item) const;

    void FollowChecks();
    void ClickCheckBox(TreeNode& node);
    Handling HandleKey(UINT key);
    void NameNewNode();
    void DeleteSelection();
    void Drag(TreeNode& node);
    void OpenCopyMenu(TPresetProperty& target, Point screen);

    SettingsTree& tree_;
    std::map<int, Shown> shown_;  // by serial
    ui::ImageList images_;
    Lifetime lifetime_;

    ui::TreeView view_{*this};
    ui::Button multiSelect_;
    ui::Button newFolder_;
    ui::Button newSet_;
    ui::Button delete_;
};

}  // namespace sorvex
