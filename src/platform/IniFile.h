#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace sorvex {

// An INI file held in memory. Unlike the system's profile calls it neither cuts long values nor strips quotes,
// and never turns a character into "?". Sections and keys are matched without regard to case.
class IniFile {
public:
    // A file that is missing or unreadable has no entries.
    explicit IniFile(std::wstring path);

    std::optional<std::wstring> Read(std::wstring_view section, std::wstring_view key) const;
    void Write(std::wstring_view section, std::wstring_view key, std::wstring_view value);

    // Keeps comments and unknown entries. The file is written as UTF-16 if it was that before or if the system's
    // code page cannot hold it.
    void Save() const;

private:
    struct Section {
        std::wstring name;
        Strings lines;  // beginning with its heading, if it has one
    };

    std::wstring path_;
    bool utf16_ = false;
    std::vector<Section> sections_{1};
};

}  // namespace sorvex
