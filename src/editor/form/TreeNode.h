#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/form/PropertyGroups.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

// In the order of the tree's pictures.
enum class NodeImage { Plain, FixedPreset, UserPreset, Settings, About };

// A node of the settings tree. A heading carries nothing, a folder a group, and any other node an object.
struct TreeNode : Pinned {
    std::wstring text;
    NodeImage image = NodeImage::Plain;
    std::shared_ptr<Aspect> object;
    TCustomProperty* settings = nullptr;  // the object, if it is stored
    TPropertyGroup* group = nullptr;
    bool checked = false;
    int serial = 0;  // never used twice; a node that moves gets a new one

    TreeNode* parent = nullptr;
    std::vector<std::unique_ptr<TreeNode>> children;

    template <class T>
    T* As() const {
        return dynamic_cast<T*>(settings);
    }
    TMeterProperty* Set() const { return As<TMeterProperty>(); }
    // Of a kind's node.
    TPropertyGroupProperty* Groups() const { return As<TPropertyGroupProperty>(); }

    bool HasCheckBox() const { return image != NodeImage::About; }
    bool IsDefaultSet() const { return Set() && Set()->GetSubKey() == kDefaultSetId; }
    // What can be renamed and deleted.
    bool IsUserMade() const { return group || (Set() && !IsDefaultSet()); }

    // The node of the kind that this one is or lies below; null elsewhere in the tree.
    TreeNode* Kind();
    // All nodes below this one, from top to bottom.
    std::vector<TreeNode*> Descendants() const;
    // Folders first, then the default set, then the other sets; each by name.
    void SortChildren();
};

}  // namespace sorvex
