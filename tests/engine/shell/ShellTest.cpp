/*
 * Tests the message dialog, the folder dialog and the list of installed visualizations against
 * real Windows dialogs, COM and the registry. A modal dialog blocks the calling test, so its
 * answer is arranged beforehand and given by a timer that runs in the dialog's own message loop.
 * The list test redirects the machine's registry branch to a key of its own while it reads.
 */
#include "engine/shell/Folders.h"
#include "engine/shell/InstalledEffects.h"
#include "engine/shell/MessageDialog.h"
#include "platform/Files.h"
#include "platform/Module.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

// Runs `answer` once a dialog of this thread shows.
void AnswerNextDialog(std::function<void(HWND)> answer) {
    // A timer callback is a plain function and cannot capture, so the answer waits in a static.
    // Only one can be pending at a time.
    static std::function<void(HWND)> pending;
    pending = std::move(answer);
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) {
        for (HWND dialog = nullptr; (dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr));) {
            if (GetWindowThreadProcessId(dialog, nullptr) != GetCurrentThreadId() || !IsWindowVisible(dialog)) continue;
            // The timer is stopped before the answer runs; otherwise it would fire again and
            // answer twice.
            KillTimer(nullptr, timer);
            return pending(dialog);
        }
    });
}

TEST(MessageDialog, AnswersEnterWithTheDefaultAndEscapeWithTheCancelButton) {
    using enum DialogButton;
    const struct {
        DialogButtons buttons;
        DialogButton defaultButton;
        std::vector<int> keys;
        DialogButton expected;
    } cases[] = {
        {{Cancel, No, Yes}, No, {VK_RETURN}, No},
        {{Cancel, No, Yes}, No, {VK_ESCAPE}, Cancel},
        {{Cancel, No, Yes}, No, {VK_TAB, VK_RETURN}, Cancel},
        {{Abort, Retry, Ignore}, Retry, {VK_ESCAPE}, Abort},
        {{Ok}, Ok, {VK_ESCAPE, VK_RETURN}, Ok},
    };
    for (const auto& c : cases) {
        AnswerNextDialog([&](HWND dialog) {
            // Posted keys wait in the queue and are handled in order by the dialog's loop, so Tab
            // has moved the focus before Enter arrives.
            for (const int key : c.keys) PostMessageW(dialog, WM_KEYDOWN, key, 0);
        });
        EXPECT_EQ(ShowMessageDialog(nullptr, {L"Sure?", L"", DialogType::Warning, c.buttons, c.defaultButton}),
                  c.expected)
            << &c - cases;
    }
}

TEST(SelectFolder, ChangesTheFolderOnlyWhenOneIsConfirmed) {
    const TempFolder temp;
    const std::wstring inner(FolderOf(ExpandLongFileName(temp.Write(L"inner\\file", ""))));
    for (const int button : {IDCANCEL, IDOK}) {
        std::wstring folder = inner;
        AnswerNextDialog([button](HWND dialog) { PostMessageW(dialog, WM_COMMAND, button, 0); });
        EXPECT_EQ(SelectFolder(nullptr, L"Where?", L"", folder), button == IDOK);
        // After a cancel the path is unchanged, with its closing backslash; a confirmed folder
        // comes back without one.
        EXPECT_EQ(folder + (button == IDOK ? L"\\" : L""), inner);
    }
}

// Our own library, under other names, stands in for the visualizations of others.
TEST(InstalledEffects, ListsThoseThatCanBeCreatedButNotOurOwn) {
    // Declared before the factory, so that the factory is released before the library is unloaded.
    const UniqueLibrary library(LoadLibraryW((ModuleFolder() + L"VizSorvex.dll").c_str()));
    ComPtr<IUnknown> factory;
    FindExport<std::remove_pointer_t<LPFNGETCLASSOBJECT>>(library.get(), "DllGetClassObject")(CLSID_VizSorvex,
                                                                                              IID_IUnknown, &factory);
    const std::wstring classId = L"{11111111-2222-3333-4444-555555555555}";
    CLSID id;
    CLSIDFromString(classId.c_str(), &id);
    DWORD cookie = 0;
    // Registering the factory under the made-up class id lets COM create the object in this
    // process without an installation.
    ASSERT_EQ(CoRegisterClassObject(id, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);

    const RegistryKey machine = SettingsKey(L"Machine");
    const auto install = [&](const std::wstring& name, const std::wstring& text) {
        RegistryKey::Create(machine.Handle(), L"SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects\\" + name)
            .WriteString(L"classid", text);
    };
    // Only the last of the five entries qualifies. The others carry our own name, lack the
    // Properties key, hold a malformed id or name a class that nobody registered.
    install(L"Sorvex\\Properties", classId);
    install(L"Bare", classId);
    install(L"Malformed\\Properties", L"{1111");
    install(L"Missing\\Properties", L"{11111111-2222-3333-4444-666666666666}");
    install(L"Whole\\Properties", classId);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.Handle());
    const CaptionedValues effects = ListInstalledEffects();
    // The redirection holds for the whole process, so it is undone before the checks, where a
    // failed assertion would leave the test early.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);

    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0].value, classId);
    EXPECT_NE(effects[0].caption, L"");
    EXPECT_EQ(ListEffectPresets(classId).at(0), TSTR::Caption(CaptionText::Peak));
    EXPECT_EQ(ListEffectPresets(L""), Strings{});
    CoRevokeClassObject(cookie);
}

}  // namespace
}  // namespace sorvex::test
