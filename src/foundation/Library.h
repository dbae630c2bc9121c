#pragma once

#include <windows.h>

#include <string>

namespace sorvex {

// The modes of this library instance.
inline constexpr bool SpecialMode = true;
inline constinit bool DebugMode = false;             // the host was started with "/SORVEX_DEBUG"
inline constinit bool InEditor = false;              // this is the settings editor, not the effect
inline constinit bool ExtraSettingsVisible = false;  // the editor lists its extended rows
inline constinit bool ForceResizing = false;         // mirrors the active preset's setting: faces may be stretched

// Reads the language file and the host's switches, and migrates old settings. Only the first call does anything.
void StartFoundation();

// Settings of a version before 3.0 are deleted, all but the playing time.
void MigrateSettings();

// The switches that are passed on to the editor's host program.
std::wstring HostSwitches();
std::wstring HostProgramPath();

// Shown over whatever can be dragged, and while it is. Only the effect has them; in the editor they are null.
enum class HandCursor { Open, Closed };
HCURSOR HandCursors(HandCursor cursor);

// This library's own version; all 0 or empty when it has no version block.
class TVersionInfomation {
public:
    static int GetMajor();
    static int GetMinor();
    static int GetRelease();
    static int GetBuild();
    static const std::wstring& GetProductName();
};

}  // namespace sorvex
