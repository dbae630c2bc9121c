#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/Files.h"

namespace sorvex {

enum class Walking { Continue, Stop };

// Gets a folder's path, which ends in a backslash, and all that it holds. Stop ends the whole walk.
using FolderVisitor = std::function<Walking(const std::wstring& folder, std::span<const FolderEntry> entries)>;

// Visits the folder and then, depth first, the folders below it. Links are followed, except back to a folder that
// the walk is already in. It shares no state, so it can run on any thread. Tells whether it was stopped.
Walking WalkFolders(const std::wstring& folder, bool subFolders, const FolderVisitor& visit);

}  // namespace sorvex
