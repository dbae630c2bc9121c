#pragma once

#include <windows.h>

#include <string>

namespace sorvex {

// "SORVEX\" in the user's application data. Whoever writes a file there creates the folder first.
std::wstring UserDataFolder();

// The shell's folder browser, starting at `folder`; an empty root is the desktop.
// Only when the user confirms a folder of the file system is `folder` changed and the result true.
bool SelectFolder(HWND owner, const std::wstring& title, const std::wstring& root, std::wstring& folder);

// The dialog for opening a file, starting at `path`, which only a confirmed choice changes.
// The filter is "caption|patterns|caption|patterns".
bool SelectFile(HWND owner, const std::wstring& title, std::wstring filter, std::wstring& path);

}  // namespace sorvex
