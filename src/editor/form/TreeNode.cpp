/*
 * Finds the kind above a node and the nodes below it, and sorts folders and sets for display.
 */
#include "editor/form/TreeNode.h"

#include <algorithm>

namespace sorvex {
namespace {

void Collect(const TreeNode& node, std::vector<TreeNode*>& nodes) {
    for (const auto& child : node.children) {
        // A parent goes in before its children; SettingsTree::ApplyChanges relies on this order,
        // reversed.
        nodes.push_back(child.get());
        Collect(*child, nodes);
    }
}

int Rank(const TreeNode& node) {
    return node.group ? 0 : node.IsDefaultSet() ? 1 : 2;
}

const std::wstring& NameOf(const TreeNode& node) {
    // A child to be sorted must be a folder or a set, as Set() is null for others.
    return node.group ? node.group->GetName() : node.Set()->GetName();
}

}  // namespace

TreeNode* TreeNode::Kind() {
    if (Groups()) return this;
    return parent ? parent->Kind() : nullptr;
}

std::vector<TreeNode*> TreeNode::Descendants() const {
    std::vector<TreeNode*> nodes;
    Collect(*this, nodes);
    return nodes;
}

void TreeNode::SortChildren() {
    std::ranges::stable_sort(children, [](const auto& a, const auto& b) {
        return Rank(*a) != Rank(*b) ? Rank(*a) < Rank(*b) : SortsBefore(NameOf(*a), NameOf(*b));
    });
}

}  // namespace sorvex
