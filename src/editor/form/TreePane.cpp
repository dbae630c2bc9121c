/*
 * Shows a SettingsTree in a tree view and turns clicks, keys, label edits and drags into commands
 * on it. A handler changes the tree first; Mirror then brings items, labels, check boxes and
 * buttons in line, matching nodes to items by serial. FollowChecks and FollowSelection do this and
 * also raise the callbacks for the owner. Since shown_ holds plain pointers to nodes, a change to
 * the tree must be mirrored before items are looked up again.
 */
#include "editor/form/TreePane.h"

#include <vssym32.h>

#include <set>

#include "engine/meter/SettingMenus.h"
#include "engine/shell/MessageDialog.h"
#include "platform/ui/Form.h"

namespace sorvex {
namespace {

using ui::Scaled;

// The check boxes follow the pictures of NodeImage.
constexpr int kNoStateImage = 0;
// About is 4, so the boxes are images 5 and 6. BuildImages must add them in that order after the
// five icons.
constexpr int kUncheckedImage = static_cast<int>(NodeImage::About) + 1;
constexpr int kCheckedImage = kUncheckedImage + 1;

void AddCheckBox(ui::ImageList& images, bool checked) {
    Bitmap picture(images.Extent());
    picture.FillRect(picture.Bounds(), ui::SystemColor(COLOR_WINDOW));
    const Rect box = ui::CenteredIn(picture.Bounds(), Scaled({13, 13}));
    if (!ui::DrawThemed(picture, L"Button", BP_CHECKBOX, checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL, box)) {
        RECT native = box.Native();
        DrawFrameControl(picture.Handle(), &native, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0));
    }
    images.Add(picture);
}

ui::ImageList BuildImages() {
    ui::ImageList images(Scaled({16, 16}));
    // The names follow the order of NodeImage, whose values serve as image indexes.
    for (const wchar_t* name :
         {L"NODE_PLAIN", L"NODE_FIXED_PRESET", L"NODE_USER_PRESET", L"NODE_SETTINGS", L"NODE_ABOUT"}) {
        images.AddIcon(name);
    }
    AddCheckBox(images, false);
    AddCheckBox(images, true);
    return images;
}

bool ConfirmFolderDeletion(HWND owner) {
    return ShowMessageDialog(owner, {TSTR::Etc(EtcText::ConfirmFolderDeletion),
                                     TSTR::Caption(CaptionText::Warning),
                                     DialogType::Warning,
                                     {DialogButton::Ok, DialogButton::Cancel},
                                     DialogButton::Cancel}) == DialogButton::Ok;
}

}  // namespace

TreePane::TreePane(ui::Window& parent, SettingsTree& tree)
    : Panel(parent),
      tree_(tree),
      images_(BuildImages()),
      multiSelect_(*this, TSTR::Caption(CaptionText::MultiSelection), BS_CHECKBOX),
      newFolder_(*this, TSTR::Caption(CaptionText::NewFolder)),
      newSet_(*this),
      delete_(*this, TSTR::Caption(CaptionText::Delete)) {
    view_.SetImages(images_);
    // Creates the items that ItemOf looks up in the next line. The handlers are connected last, so
    // none is set while the view is filled.
    Mirror();
    for (const auto& top : tree_.Root().children) view_.Expand(ItemOf(*top));
    ConnectView();

    multiSelect_.onClick = [this] { ToggleMultiSelect(); };
    newFolder_.onClick = [this] {
        tree_.CreateFolder();
        NameNewNode();
    };
    newSet_.onClick = [this] {
        tree_.CreateSet();
        NameNewNode();
    };
    delete_.onClick = [this] { DeleteSelection(); };
}

void TreePane::ConnectView() {
    view_.onSelect = [this] {
        TreeNode* node = NodeOf(view_.Selection());
        if (!node) return;
        tree_.Select(*node);
        FollowSelection();
    };
    view_.onStateClick = [this](Item item) { ClickCheckBox(*NodeOf(item)); };
    view_.ClaimKeys({VK_SPACE});
    view_.onKey = [this](UINT key) { return HandleKey(key); };
    view_.onDrag = [this](Item item) { Drag(*NodeOf(item)); };
    view_.onContextMenu = [this](Item item, Point screen) {
        if (auto* preset = NodeOf(item)->As<TPresetProperty>()) OpenCopyMenu(*preset, screen);
    };
    view_.canEdit = [this](Item item) { return NodeOf(item)->IsUserMade(); };
    view_.onEdited = [this](Item item, const std::wstring& text) {
        tree_.Rename(*NodeOf(item), text);
        // An accepted name can change the node's place among its siblings as well as its text.
        Mirror();
    };
}

void TreePane::LayOut() {
    ui::Dock dock(ClientRect());
    // Docked from the bottom up, so Delete is lowest and the check box highest. Together they take
    // four times 26, or 104 units before scaling.
    for (ui::Button* button : {&delete_, &newSet_, &newFolder_, &multiSelect_}) {
        button->SetBounds(dock.Bottom(Scaled(23)));
        dock.Bottom(Scaled(3));
    }
    view_.SetBounds(dock.Rest());
}

void TreePane::Mirror() {
    std::set<int> present;
    for (const TreeNode* node : tree_.Root().Descendants()) present.insert(node->serial);
    // Removing an item takes its children along. They all have later serials, so the latest go first.
    for (auto entry = shown_.end(); entry != shown_.begin();) {
        // A deleted folder with serial 40 and sets 41 and 42 goes in the order 42, 41, 40, so each
        // item still exists when it is removed. The erase gives the entry after it, and the loop
        // steps back from there.
        if (present.contains((--entry)->first)) continue;
        view_.Remove(entry->second.item);
        entry = shown_.erase(entry);
    }
    MirrorChildren(tree_.Root(), nullptr);

    const TreeNode& selection = tree_.Selection();
    multiSelect_.SetChecked(tree_.IsMultiSelect());
    newFolder_.Enable(tree_.CanCreateFolder());
    newSet_.Enable(tree_.CanCreateSet());
    // CreateSet makes a copy when a set is selected, and the caption says so.
    newSet_.SetText(TSTR::Caption(selection.Set() ? CaptionText::Copy : CaptionText::New));
    delete_.Enable(selection.IsUserMade());
}

void TreePane::MirrorChildren(const TreeNode& parent, Item parentItem) {
    std::vector<Item> items;
    bool reordered = false;
    for (const auto& node : parent.children) {
        // A serial not seen before belongs to a new node or a moved one, and either gets a new
        // item.
        const auto [entry, added] = shown_.try_emplace(node->serial);
        Shown& shown = entry->second;
        if (added) shown = {view_.Add(parentItem, node->text, static_cast<int>(node->image)), node.get(), node->text};
        const bool renamed = std::exchange(shown.text, node->text) != node->text;
        if (renamed) view_.SetItemText(shown.item, node->text);
        reordered = reordered || added || renamed;
        const int box = node->checked ? kCheckedImage : kUncheckedImage;
        view_.SetStateImage(shown.item, node->HasCheckBox() ? box : kNoStateImage);
        items.push_back(shown.item);
        MirrorChildren(*node, shown.item);
    }
    // Skipped when only checks have changed, and at the top level, which has no parent item and
    // keeps its order.
    if (reordered && parentItem) view_.Arrange(parentItem, items);
}

TreeNode* TreePane::NodeOf(Item item) const {
    // Searches all entries, since they are keyed by serial and not by item.
    const auto found = std::ranges::find_if(shown_, [item](const auto& entry) { return entry.second.item == item; });
    return found != shown_.end() ? found->second.node : nullptr;
}

void TreePane::FollowChecks() {
    Mirror();
    ui::Raise(onChecksChanged);
}

void TreePane::FollowSelection() {
    // Comes first, since a new or moved node has no item until it is mirrored.
    FollowChecks();
    view_.Select(ItemOf(tree_.Selection()));
    view_.Reveal(ItemOf(tree_.Selection()));
    ui::Raise(onSelectionChanged);
}

void TreePane::ToggleMultiSelect() {
    tree_.SetMultiSelect(!tree_.IsMultiSelect());
    FollowChecks();
}

void TreePane::ClickCheckBox(TreeNode& node) {
    // In single selection the Select below does the checking itself.
    if (tree_.IsMultiSelect()) tree_.CheckNode(node, !node.checked);
    tree_.Select(node);
    FollowSelection();
}

Handling TreePane::HandleKey(UINT key) {
    TreeNode& selection = tree_.Selection();
    if (key == VK_F2) {
        view_.EditLabel(ItemOf(selection));
    } else if (key == VK_SPACE && tree_.IsMultiSelect()) {
        tree_.CheckNode(selection, !selection.checked);
        FollowChecks();
    } else {
        return Handling::PassedOn;
    }
    return Handling::Taken;
}

void TreePane::NameNewNode() {
    view_.Focus();
    FollowSelection();
    view_.EditLabel(ItemOf(tree_.Selection()));
}

void TreePane::DeleteSelection() {
    // Only a folder needs a confirmation, as it takes all its sets along.
    if (tree_.Selection().group && !ConfirmFolderDeletion(TopLevel())) return;
    // The focus leaves the button before Mirror can disable it, as happens when the neighbour is
    // not user-made.
    view_.Focus();
    tree_.DeleteSelection();
    FollowSelection();
}

void TreePane::Drag(TreeNode& node) {
    view_.MarkDropTarget(nullptr);
    if (!node.Set() || !node.IsUserMade()) return;
    // Used both while tracking and for the drop itself, so the same rule decides the marking and
    // the move.
    const auto targetAt = [&](Point screen) -> TreeNode* {
        TreeNode* target = NodeOf(view_.ItemAt(view_.ToClient(screen)));
        return target && SettingsTree::CanMove(node, *target) ? target : nullptr;
    };
    const std::optional<Point> drop = ui::TrackDrag(view_, [&](Point screen) {
        const Rect area = view_.ScreenRect();
        // With the view from 100 to 500, a cursor at 90 gives -10 and one at 510 gives 410, so the
        // sign tells which edge was passed.
        if (screen.y < area.top || screen.y >= area.bottom) view_.Scroll(screen.y - area.top);
        const TreeNode* target = targetAt(screen);
        view_.MarkDropTarget(target ? ItemOf(*target) : nullptr);
        return target != nullptr;
    });
    view_.MarkDropTarget(nullptr);
    if (TreeNode* target = drop ? targetAt(*drop) : nullptr) {
        tree_.Move(node, *target);
        FollowSelection();
    }
}

void TreePane::OpenCopyMenu(TPresetProperty& target, Point screen) {
    Menu menu;
    menu.Add(TSTR::Caption(CaptionText::CopySource));
    menu.AddSeparator();
    Menu& fixedPresets = menu.AddSubMenu(TSTR::Caption(CaptionText::FixedPresets));
    Menu& userPresets = menu.AddSubMenu(TSTR::Caption(CaptionText::UserPresets));
    for (int i = 0; i < tree_.Presets().GetCount(); ++i) {
        const TCustomPreset& preset = *tree_.Presets().GetPreset(i);
        const TPresetProperty& source = preset.GetProperty();
        Menu& list = source.GetFixedMeterType().empty() ? userPresets : fixedPresets;
        // Both source and target refer to settings held by the tree's presets, so the handler
        // stays valid after the loop has moved on. An ampersand in the name would be read as a
        // mnemonic if it were not escaped.
        list.Add(EscapeMnemonics(preset.GetDisplayName()), [&] {
            target.Assign(source);
            // No check changes here; the callback tells the owner that the target has new values.
            FollowChecks();
        });
    }
    AddCancelMenuItem(menu);
    menu.Popup(screen, lifetime_.Watch());
}

}  // namespace sorvex
