#pragma once

#include <algorithm>
#include <vector>

namespace sorvex {

// Listeners in the order of their addition, each at most once. It does not own them.
template <class Listener>
class ListenerList {
public:
    void Add(Listener& listener) {
        if (!Contains(&listener)) listeners_.push_back(&listener);
    }
    void Remove(Listener& listener) { std::erase(listeners_, &listener); }

    const std::vector<Listener*>& All() const { return listeners_; }

    // A listener may add and remove others; one that is removed meanwhile is not called.
    void Notify(auto call) const {
        for (Listener* listener : std::vector(listeners_)) {
            if (Contains(listener)) call(*listener);
        }
    }

private:
    bool Contains(Listener* listener) const { return std::ranges::find(listeners_, listener) != listeners_.end(); }

    std::vector<Listener*> listeners_;
};

}  // namespace sorvex
