#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "editor/grid/Variant.h"
#include "foundation/settings/CustomProperty.h"

namespace sorvex {

// The objects that a page edits, in the tree's order. They outlive the page's rows.
using Selection = std::span<Aspect* const>;

// One aspect of every selected object. Handlers keep a copy of it.
template <class A>
class Selected {
public:
    // Whether there are objects, and each has the aspect.
    static bool Supports(Selection objects) {
        return !objects.empty() && std::ranges::all_of(objects, [](Aspect* o) { return dynamic_cast<A*>(o); });
    }

    explicit Selected(Selection objects) : objects_(objects.begin(), objects.end()) {
        for (Aspect* object : objects) aspects_.push_back(dynamic_cast<A&>(*object));
    }

    operator Selection() const { return objects_; }

    // The elements convert to A&.
    auto begin() const { return aspects_.begin(); }
    auto end() const { return aspects_.end(); }
    int Count() const { return static_cast<int>(aspects_.size()); }
    A& First() const { return aspects_.front(); }

    // What `get` gives for every object, or nothing if they disagree. `get` is a getter or takes an A&.
    Variant Merge(const auto& get, const auto&... arguments) const {
        Variant merged = std::invoke(get, First(), arguments...);
        for (A& object : aspects_) merged = MergeVariant(merged, std::invoke(get, object, arguments...));
        return merged;
    }

    // Calls `set` on every object.
    void Apply(const auto& set, const auto&... arguments) const {
        for (A& object : aspects_) std::invoke(set, object, arguments...);
    }

private:
    std::vector<Aspect*> objects_;
    std::vector<std::reference_wrapper<A>> aspects_;
};

}  // namespace sorvex
