#pragma once

#include <windows.h>

#include <string>

#include "platform/Handles.h"

namespace sorvex {

// A manual-reset event that processes share by name. It is empty when it could not be had.
class NamedEvent {
public:
    NamedEvent() = default;

    static NamedEvent Create(const std::wstring& name) {
        return NamedEvent(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
    }
    static NamedEvent Open(const std::wstring& name) {
        return NamedEvent(OpenEventW(EVENT_ALL_ACCESS, FALSE, name.c_str()));
    }

    explicit operator bool() const { return event_ != nullptr; }

    void Set() { SetEvent(event_.get()); }

    // Whether it was set; resets it. Never waits.
    bool Take() { return WaitForSingleObject(event_.get(), 0) == WAIT_OBJECT_0 && ResetEvent(event_.get()); }

private:
    explicit NamedEvent(HANDLE event) : event_(event) {}

    UniqueHandle event_;
};

}  // namespace sorvex
