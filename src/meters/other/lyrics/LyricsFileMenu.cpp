/*
 * Builds the submenu for the lyrics file from the search result and the choice that LyricsSource
 * holds. The commands act on the file in use, while a new character code or candidate goes back to
 * the source, which loads it at its next Poll.
 */
#include "meters/other/lyrics/LyricsFileMenu.h"

#include "engine/meter/SettingMenus.h"
#include "foundation/MediaInformation.h"
#include "foundation/SorvexInformation.h"
#include "platform/Files.h"

namespace sorvex {
namespace {

std::wstring MediaNamedLyricsFile(std::wstring_view mediaPath, std::wstring_view lyricsPath) {
    return Format(L"{}{}{}", FolderOf(lyricsPath), BaseNameOf(mediaPath), ExtensionOf(lyricsPath));
}

// `path` is empty while no candidate is in use.
void AddFileCommands(Menu& menu, const std::wstring& path) {
    // The path is captured by value, because the command can run after this function has returned.
    menu.Add(TSTR::Name(NameText::Open), [path] {
        if (!path.empty()) Attempt([&] { ShellOpen(path); }, TSorvexInformation::ReportError);
    });
    const std::wstring& media = TMediaInformation::GetSourceURL();
    const std::wstring target = MediaNamedLyricsFile(media, path);
    MenuItem& rename =
        menu.Add(TSTR::Name(NameText::MatchMediaFileName), [path, target] { MoveFileW(path.c_str(), target.c_str()); });
    // The media must exist as a file to lend its name, and an existing target is not overwritten.
    rename.enabled = !path.empty() && FileExists(media) && !FileExists(target);
}

}  // namespace

void AddLyricsFileMenu(Menu& menu, LyricsSource& source, IPropLyricsProps& settings) {
    const Strings candidates = source.Search().GetResult().value_or(Strings());
    const bool hasFile = !source.Lyrics().GetFileName().empty() && !candidates.empty();
    Menu& file = menu.AddSubMenu(TSTR::Name(NameText::LyricsFile), hasFile);
    if (!hasFile) return;

    const std::optional<std::size_t> choice = source.Choice();
    // The choice can lie beyond a list that was refilled since; the path is then empty and both
    // commands do nothing or are disabled.
    AddFileCommands(file, choice && *choice < candidates.size() ? candidates[*choice] : std::wstring());
    const MenuValue<CharacterCode> code{source.Lyrics().GetCharacterCode(), [&](CharacterCode chosen) {
                                            settings.SetCharacterCode(chosen);
                                            source.Reload();
                                        }};
    AddChoiceMenu(file, NameText::CharacterCode, code,
                  {ValueText::ShiftJis, ValueText::Utf16, ValueText::Utf16BigEndian, ValueText::Utf8});
    file.AddSeparator();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // An empty choice equals no index, so None below is then the one marked.
        file.AddRadio(EscapeMnemonics(candidates[i]), choice == i, [&source, i] { source.Choose(i); });
    }
    file.AddRadio(TSTR::Value(ValueText::None), !choice, [&source] { source.Choose(std::nullopt); });
}

}  // namespace sorvex
