#pragma once

#include "Player.h"
#include "Settings.h"

namespace player {

// The Custom meter has no face of its own, so its default set is lent one, which lies beside the library meanwhile.
class LentFace {
public:
    LentFace() {
        CopyFileW((path_.parent_path() / L"../tools" / kName).c_str(), path_.c_str(), FALSE);
        StoreSetting(L"Meter\\Custom\\0", L"Face", path_);
    }
    LentFace(const LentFace&) = delete;
    LentFace& operator=(const LentFace&) = delete;
    ~LentFace() { DeleteFileW(path_.c_str()); }

private:
    static constexpr wchar_t kName[] = L"Console.CTF";
    std::filesystem::path path_ = BuiltLibrary().lexically_normal().replace_filename(kName);
};

}  // namespace player
