#pragma once

#include <memory>
#include <utility>

namespace sorvex {

// Base of classes whose address is known to others.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

// Runs an action when the scope ends, however it ends.
template <class Action>
class [[nodiscard]] ScopeExit : Pinned {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// Gives a variable another value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue : Pinned {
public:
    ScopedValue(T& variable, T value) : variable_(variable), old_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(old_); }

private:
    T& variable_;
    T old_;
};

// A member that lets code find out, after a nested message loop, whether the object still lives.
class Lifetime : Pinned {
public:
    using Watcher = std::weak_ptr<const void>;

    Watcher Watch() const { return token_; }

    // Expires the present watchers as though the object had died.
    void Renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace sorvex
