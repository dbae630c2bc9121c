/*
 * Finds the application data folder and asks the user for a folder or a file through the Windows
 * dialogs. Both dialogs start from the string that receives the answer, and it is written once the
 * choice is confirmed.
 */
#include "engine/shell/Folders.h"

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "platform/Handles.h"
#include "platform/TaskModalScope.h"

namespace sorvex {
namespace {

using UniqueItemId = Unique<PIDLIST_ABSOLUTE, CoTaskMemFree>;

// Gives null for an empty name or one that cannot be parsed, and the folder browser takes null as
// the desktop.
UniqueItemId ParseDisplayName(const std::wstring& name) {
    PIDLIST_ABSOLUTE item = nullptr;
    if (!name.empty()) SHParseDisplayName(name.c_str(), nullptr, &item, 0, nullptr);
    return UniqueItemId(item);
}

int CALLBACK SelectInitialFolder(HWND dialog, UINT message, LPARAM, LPARAM folder) {
    // The dialog can take a selection once it is initialised. TRUE says that `folder` is a path
    // and not an item id list.
    if (message == BFFM_INITIALIZED) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, folder);
    return 0;
}

}  // namespace

std::wstring UserDataFolder() {
    wchar_t path[MAX_PATH];
    // The flag creates the application data folder itself, not the subfolder appended below.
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
    // The buffer held the display name until now and here receives the full path. An item without
    // one ends like a cancel.
    if (!chosen || !SHGetPathFromIDListW(chosen.get(), path)) return false;
    folder = path;
    return true;
}

bool SelectFile(HWND owner, const std::wstring& title, std::wstring filter, std::wstring& path) {
    constexpr DWORD kCapacity = 32768;
    // The dialog wants the list closed by an extra null: "A|*.a" becomes A, null, *.a, null, and
    // c_str() supplies the second null.
    std::ranges::replace(filter += L'|', L'|', L'\0');
    // One character less than the buffer, so that a null remains at the end.
    std::wstring name = path.substr(0, kCapacity - 1);
    name.resize(kCapacity);
    OPENFILENAMEW request{.lStructSize = sizeof request,
                          .hwndOwner = owner,
                          .lpstrFilter = filter.c_str(),
                          .lpstrFile = name.data(),
                          .nMaxFile = kCapacity,
                          .lpstrTitle = title.c_str(),
                          .Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR};

    const TaskModalScope modal(owner);
    bool chosen = GetOpenFileNameW(&request);
    // It refuses to open on a text that is no file name, such as a folder with its backslash.
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // A cancel reports no error and does not come here. With the name emptied, the path serves
        // as the starting folder.
        name.front() = L'\0';
        request.lpstrInitialDir = path.c_str();
        chosen = GetOpenFileNameW(&request);
    }
    // Taken through c_str() to leave the padding nulls behind.
    if (chosen) path = name.c_str();
    return chosen;
}

}  // namespace sorvex
