#pragma once

#include <windows.h>

#include <string>

#include "foundation/settings/Setting.h"

namespace sorvex {

// What the tree's last node carries. It has no settings, and its page cannot be edited.
class TAboutProperty final : public virtual Aspect {
public:
    explicit TAboutProperty(HMODULE host) : host_(host) {}

    // The module that started the editor.
    HMODULE GetHostInstance() const { return host_; }

private:
    void Changed() override {}

    HMODULE host_;
};

// In hours, minutes and seconds. A span that is negative or not finite reads as zero.
std::wstring FormatPlayingTime(double days);

}  // namespace sorvex
