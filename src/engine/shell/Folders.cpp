#include "engine/shell/Folders.h"

#include <shlobj.h>

#include "platform/Handles.h"
#include "platform/TaskModalScope.h"

namespace sorvex {
namespace {

using UniqueItemId = Unique<PIDLIST_ABSOLUTE, CoTaskMemFree>;

UniqueItemId ParseDisplayName(const std::wstring& name) {
    PIDLIST_ABSOLUTE item = nullptr;
    if (!name.empty()) SHParseDisplayName(name.c_str(), nullptr, &item, 0, nullptr);
    return UniqueItemId(item);
}

int CALLBACK SelectInitialFolder(HWND dialog, UINT message, LPARAM, LPARAM folder) {
    if (message == BFFM_INITIALIZED) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, folder);
    return 0;
}

}  // namespace

std::wstring UserDataFolder() {
    wchar_t path[MAX_PATH];
    ThrowIfFailed(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path),
                  L"Application data folder");
    return std::wstring(path) + L"\\SORVEX\\";
}

bool SelectFolder(HWND owner, const std::wstring& title, const std::wstring& root, std::wstring& folder) {
    const UniqueItemId rootItem = ParseDisplayName(root);
    wchar_t path[MAX_PATH];
    BROWSEINFOW request{.hwndOwner = owner,
                        .pidlRoot = rootItem.get(),
                        .pszDisplayName = path,
                        .lpszTitle = title.c_str(),
                        .ulFlags = BIF_RETURNONLYFSDIRS,
                        .lpfn = SelectInitialFolder,
                        .lParam = reinterpret_cast<LPARAM>(folder.c_str())};

    const TaskModalScope modal(owner);
    const UniqueItemId chosen(SHBrowseForFolderW(&request));
    if (!chosen || !SHGetPathFromIDListW(chosen.get(), path)) return false;
    folder = path;
    return true;
}

}  // namespace sorvex
