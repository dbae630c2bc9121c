/*
 * Builds the editor's tree from the stored settings and carries out the commands on it. Nodes
 * point to live settings objects, which the property page edits in place, so a command has to keep
 * the objects, the kind's folder list and the nodes in step. Sorting and moving do not change a
 * node's address, because its parent holds it by unique_ptr. Deleted sets wait in removed_ until
 * ApplyChanges has saved the rest.
 */
#include "editor/form/SettingsTree.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "editor/controllers/About.h"
#include "engine/information/InformationProperty.h"
#include "engine/lyrics/LyricsSearchProperty.h"
#include "engine/meter/MeterFactory.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

// Compared with the direct children of a kind's node: its folders count, the sets inside them do
// not.
constexpr std::size_t kMostNodesOfKind = 500;

// For an object that something else keeps alive.
std::shared_ptr<Aspect> Borrowed(Aspect& object) {
    // The pointer owns nothing and deletes nothing, so the object must outlive the node.
    return {std::shared_ptr<void>(), &object};
}

TreeNode* FindNode(const TreeNode& root, auto condition) {
    const std::vector<TreeNode*> nodes = root.Descendants();
    const auto found = std::ranges::find_if(nodes, [&](const TreeNode* node) { return condition(*node); });
    return found != nodes.end() ? *found : nullptr;
}

// The default set must stay out of folders, which are deleted with all they hold.
TreeNode& FindFolderNode(TreeNode& kind, const std::wstring& setId) {
    const auto holds = [&](const TreeNode& node) { return node.group && node.group->HasMember(setId); };
    TreeNode* folder = setId == kDefaultSetId ? nullptr : FindNode(kind, holds);
    return folder ? *folder : kind;
}

auto PlaceAmongSiblings(TreeNode& node) {
    return std::ranges::find(node.parent->children, &node, &std::unique_ptr<TreeNode>::get);
}

// To be asked before the node is detached. Among siblings A, B and C it gives C for B, B for C,
// and for an only child the parent.
TreeNode& NeighbourOf(TreeNode& node) {
    const auto& siblings = node.parent->children;
    const auto place = PlaceAmongSiblings(node);
    if (std::next(place) != siblings.end()) return **std::next(place);
    return place != siblings.begin() ? **std::prev(place) : *node.parent;
}

}  // namespace

SettingsTree::SettingsTree(HMODULE host) {
    // An earlier run in this process may have left edits that were cancelled.
    TSorvexInformation::Instance().Reload();

    const auto add = [this](CaptionText caption, NodeImage image = {},
                            std::shared_ptr<Aspect> object = {}) -> TreeNode& {
        return Add(root_, TSTR::Caption(caption), image, std::move(object));
    };
    add(CaptionText::General, NodeImage::Settings, Borrowed(TSorvexInformation::Instance()));
    add(CaptionText::InformationStrip, NodeImage::Settings, std::make_shared<TInformationProperty>());
    add(CaptionText::LyricsSearch, NodeImage::Settings, std::make_shared<TLyricsSearchProperty>());
    AddPresets(add(CaptionText::Presets));
    TreeNode& meters = add(CaptionText::Meters);
    for (const MeterKind& kind : TMeterFactory::GetKinds()) AddKind(meters, kind);
    add(CaptionText::About, NodeImage::About, std::make_shared<TAboutProperty>(host));
    // From here on selection_ is set, and the commands dereference it without a check.
    Select(*root_.children.front());
}

TreeNode& SettingsTree::Add(TreeNode& parent, std::wstring text, NodeImage image, std::shared_ptr<Aspect> object) {
    TreeNode& node = *parent.children.emplace_back(std::make_unique<TreeNode>());
    node.text = std::move(text);
    node.image = image;
    // Read before the move below, which leaves object empty. A heading's null object gives null
    // settings.
    node.settings = dynamic_cast<TCustomProperty*>(object.get());
    node.object = std::move(object);
    node.serial = ++lastSerial_;
    node.parent = &parent;
    return node;
}

TreeNode& SettingsTree::AddSet(TreeNode& parent, std::shared_ptr<TMeterProperty> set) {
    return Add(parent, set->GetName(), NodeImage::Settings, set);
}

void SettingsTree::AddPresets(TreeNode& heading) {
    for (int i = 0; i < presets_.GetCount(); ++i) {
        const TCustomPreset& preset = *presets_.GetPreset(i);
        TPresetProperty& settings = preset.GetProperty();
        const NodeImage image = settings.GetFixedMeterType().empty() ? NodeImage::UserPreset : NodeImage::FixedPreset;
        // The settings belong to presets_, which is declared before root_ and so is destroyed
        // after the nodes.
        Add(heading, preset.GetDisplayName(), image, Borrowed(settings));
    }
}

void SettingsTree::AddKind(TreeNode& heading, const MeterKind& kind) {
    TreeNode& node = Add(heading, kind.GetDisplayName(), {}, std::make_shared<TPropertyGroupProperty>(kind.typeName));
    Strings ids = TMeterProperty::ListSubKeys(kind.typeName);
    // With sets 1 and 2 stored and a folder "Work=1,7", id 7 is dropped here. Set 1 then goes
    // below Work, while set 2 and the default set go directly below the kind.
    node.Groups()->RemoveUnknownMembers(ids);
    for (TPropertyGroup& group : node.Groups()->GetGroups()) Add(node, group.GetName()).group = &group;
    if (std::ranges::find(ids, kDefaultSetId) == ids.end()) ids.emplace_back(kDefaultSetId);
    for (const std::wstring& id : ids) AddSet(FindFolderNode(node, id), kind.acquireProperty(id));
    node.SortChildren();
    for (const auto& child : node.children) child->SortChildren();
}

TreeNode* SettingsTree::FindByPropertyID(std::int32_t id) const {
    return FindNode(root_,
                    [id](const TreeNode& node) { return node.settings && node.settings->GetPropertyID() == id; });
}

TreeNode* SettingsTree::FindByAddress(std::uintptr_t settings) const {
    return FindNode(
        root_, [settings](const TreeNode& node) { return node.settings && AddressOf(*node.settings) == settings; });
}

void SettingsTree::Select(TreeNode& node) {
    selection_ = &node;
    if (!multiSelect_) SelectAlone(node);
}

void SettingsTree::SelectAlone(TreeNode& node) {
    selection_ = &node;
    UncheckAll();
    CheckNode(node, true);
}

void SettingsTree::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    // Turning multi-selection off reduces the checks to the selection and what lies below it.
    Select(*selection_);
}

bool SettingsTree::IsChecked(const TreeNode& node) const {
    // The About node has no box, so it counts as checked only while it is selected in single
    // selection.
    return node.HasCheckBox() ? node.checked : !multiSelect_ && &node == selection_;
}

void SettingsTree::CheckNode(TreeNode& node, bool checked) {
    node.checked = checked;
    for (TreeNode* below : node.Descendants()) below->checked = checked;
    // Goes upwards, so each node is judged by children that are up to date: checking a folder's
    // last unchecked set checks the folder, and then perhaps its kind.
    for (TreeNode* above = node.parent; above; above = above->parent) {
        above->checked = std::ranges::all_of(above->children, [this](const auto& child) { return IsChecked(*child); });
    }
}

void SettingsTree::UncheckAll() {
    for (TreeNode* node : root_.Descendants()) node->checked = false;
}

std::vector<Aspect*> SettingsTree::CheckedObjects() const {
    std::vector<Aspect*> objects;
    for (const TreeNode* node : root_.Descendants()) {
        // A kind's object is its folder list, which is not for the property page.
        if (node->object && IsChecked(*node) && !node->Groups()) objects.push_back(node->object.get());
    }
    return objects;
}

bool SettingsTree::CanCreateSet() const {
    const TreeNode* kind = selection_->Kind();
    return kind && kind->children.size() < kMostNodesOfKind;
}

void SettingsTree::CreateSet() {
    if (!CanCreateSet()) return;
    const TreeNode& kind = *selection_->Kind();
    const TMeterProperty* source = selection_->Set();
    // A copy goes beside its source, in the same folder. Otherwise the selection is the kind or a
    // folder, and takes the new set itself.
    TreeNode& parent = source ? *selection_->parent : *selection_;
    const auto set = TMeterPropertyCache::AcquireMeterProperty(kind.Groups()->GetKindName(), FreeSetId(kind));
    if (source) set->Assign(*source);
    if (parent.group) parent.group->AddMember(set->GetSubKey());
    TreeNode& node = AddSet(parent, set);
    parent.SortChildren();
    Select(node);
    // Needed in multi-selection, where Select leaves the checks alone.
    CheckNode(node, true);
    modified_ = true;
}

// The key of a deleted set is still there, so its id is not free yet.
std::wstring SettingsTree::FreeSetId(const TreeNode& kind) const {
    // Ids are counted within one kind. With sets 1, 2 and 4 in the tree and 3 deleted but not yet
    // applied, the result is 5.
    std::set<std::wstring> used;
    for (const TreeNode* node : kind.Descendants()) {
        if (node->Set()) used.insert(node->Set()->GetSubKey());
    }
    for (const auto& set : removed_) {
        if (set->GetKindName() == kind.Groups()->GetKindName()) used.insert(set->GetSubKey());
    }
    int number = 1;
    while (used.contains(std::to_wstring(number))) ++number;
    return std::to_wstring(number);
}

void SettingsTree::CreateFolder() {
    if (!CanCreateFolder()) return;
    TreeNode& kind = *selection_;
    TreeNode& node = Add(kind, L"untitled");
    // Must be set before the sort, which expects a set in a child without a group.
    node.group = &kind.Groups()->AddGroup(L"Folder");
    kind.SortChildren();
    Select(node);
    CheckNode(node, true);
}

void SettingsTree::DeleteSelection() {
    TreeNode& node = *selection_;
    if (!node.IsUserMade()) return;
    if (node.group) {
        for (const auto& child : node.children) RetireSet(*child);
        // This destroys the group, so node.group must not be read from here until the node itself
        // is gone.
        node.Kind()->Groups()->RemoveGroup(*node.group);
    } else {
        RetireSet(node);
    }
    // Found while the node still has its place. Dropping what Detach returns destroys the node
    // with all below it, so selection_ must then move to the neighbour.
    TreeNode& neighbour = NeighbourOf(node);
    Detach(node);
    Select(neighbour);
    modified_ = true;
}

void SettingsTree::RetireSet(TreeNode& node) {
    // Shares ownership with the node's object, so the set outlives its node and its key can still
    // be deleted in ApplyChanges.
    const TMeterProperty& set = *removed_.emplace_back(node.object, node.Set());
    node.Kind()->Groups()->RemoveMember(set.GetSubKey());
    for (int i = 0; i < presets_.GetCount(); ++i) {
        presets_.GetPreset(i)->GetProperty().RemoveMeter(set.GetSubKey(), set.GetKindName());
    }
}

std::unique_ptr<TreeNode> SettingsTree::Detach(TreeNode& node) {
    const auto place = PlaceAmongSiblings(node);
    std::unique_ptr<TreeNode> detached = std::move(*place);
    node.parent->children.erase(place);
    return detached;
}

// The text is taken back from the object, so after a refused name it is the name still in force.
void SettingsTree::Rename(TreeNode& node, const std::wstring& name) {
    if (!node.IsUserMade()) return;
    if (node.group) {
        if (!name.empty()) node.group->SetName(name);
        node.text = node.group->GetName();
    } else {
        if (!name.empty() && name != L"(default)") node.Set()->SetName(name);
        node.text = node.Set()->GetName();
    }
    node.parent->SortChildren();
}

bool SettingsTree::CanMove(TreeNode& set, TreeNode& target) {
    // The target is a folder of the same kind or the kind's own node, which takes the set out of
    // its folder.
    return set.Set() && set.IsUserMade() && !target.Set() && target.Kind() == set.Kind();
}

void SettingsTree::Move(TreeNode& set, TreeNode& target) {
    if (!CanMove(set, target)) return;
    const std::wstring& id = set.Set()->GetSubKey();
    target.group ? target.group->AddMember(id) : target.Groups()->RemoveMember(id);
    target.children.push_back(Detach(set));
    set.parent = &target;
    // Makes the pane drop the old item and add a new one below the target.
    set.serial = ++lastSerial_;
    target.SortChildren();
    // The set's own check stays as it is; the call updates the nodes above its new place.
    CheckNode(set, set.checked);
    Select(set);
}

// A kind's folders are left alone: nodes point to them, and all kinds share one property ID.
std::vector<TreeNode*> SettingsTree::ReloadChangedProperty(std::int32_t id) {
    std::vector<TreeNode*> nodes = root_.Descendants();
    std::erase_if(nodes, [id](const TreeNode* node) {
        return !node->settings || node->Groups() || node->settings->GetPropertyID() != id;
    });
    for (const TreeNode* node : nodes) node->settings->Reload();
    return nodes;
}

bool SettingsTree::IsModified() {
    // The flag covers what no node can report, such as a deleted set. Once true, it stays so until
    // ApplyChanges.
    modified_ =
        modified_ || FindNode(root_, [](const TreeNode& node) { return node.settings && node.settings->IsModified(); });
    return modified_;
}

// From the bottom up, so that a set is there before the preset that lists it.
void SettingsTree::ApplyChanges() {
    if (!IsModified()) return;
    const std::vector<TreeNode*> nodes = root_.Descendants();
    for (const TreeNode* node : nodes | std::views::reverse) {
        if (node->settings) node->settings->SaveChanges();
    }
    // Done last, when the presets and folders that listed these sets have been saved without them.
    for (const auto& set : removed_) set->DeleteSubKey(set->GetSubKey());
    removed_.clear();
    modified_ = false;
}

}  // namespace sorvex
