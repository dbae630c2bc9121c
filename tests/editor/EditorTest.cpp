// The editor as it ships: its library, its host program, and an effect that runs in another process.

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "Driving.h"
#include "engine/information/InformationProperty.h"
#include "engine/lyrics/LyricsSearchProperty.h"
#include "engine/presets/PresetProperty.h"
#include "foundation/SorvexInformation.h"
#include "meters/Catalogue.h"
#include "meters/level/PeakMeterProperty.h"
#include "platform/EditorLibrary.h"
#include "player/Player.h"
#include "player/Settings.h"
#include "support/HostileValues.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

// A limit, not a delay: Await returns soon after its probe succeeds, so the length is felt only
// when a test fails.
constexpr DWORD kPatienceMs = 90'000;
// Reads the same with red or blue in the low byte.
constexpr Color kMagenta = 0xFF00FF;
constexpr wchar_t kEffectIsDrawing[] = L"SorvexTests effect is drawing";

// Gives what `probe` gives, as soon as that counts as true.
auto Await(auto probe) {
    // The probe's own result is returned, so a probe can give a window as well as a bool. The
    // exception on running out of time reaches giveUp when a user thread was waiting.
    for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < kPatienceMs; Sleep(10)) {
        if (auto result = probe()) return result;
    }
    throw std::runtime_error("it never happened");
}

HWND AwaitEditor() {
    return Await([] {
        const HWND form = FindWindowW(kEditorWindowClass, nullptr);
        // The window may exist before it is shown. While there is none, IsWindowVisible(nullptr)
        // is false and the wait goes on.
        return IsWindowVisible(form) ? form : nullptr;
    });
}

// Runs `open` while a user, on a thread of their own, works the editor and closes it.
void WithUser(std::function<void(HWND form)> work, std::function<void()> open) {
    // The editor keeps the calling thread in its message loop until it closes, so the user needs
    // another thread. The jthread is joined on leaving this function, after open has returned,
    // which keeps the captured references valid for as long as the thread runs.
    const std::jthread user([&] {
        const auto giveUp = [](const std::wstring& why) {
            ADD_FAILURE() << why;
            // Without this the editor would stay open after a failed step, and open would not
            // return.
            PostMessageW(FindWindowW(kEditorWindowClass, nullptr), WM_CLOSE, 0, 0);
        };
        Attempt([&] { work(AwaitEditor()); }, giveUp);
    });
    open();
}

// Gives true when the editor was left with OK, and false after Cancel or a plain close, even if
// Apply has stored something before.
bool RunEditor(std::function<void(HWND form)> work, HWND owner = nullptr) {
    bool accepted = false;
    WithUser(work, [&] { accepted = ExecuteEditor(ModuleFolder() + L"VizSorvexProp.dll", owner, {}); });
    return accepted;
}

HWND ButtonOf(HWND form, CaptionText caption) {
    return ShownControl(form, L"Button", TSTR::Caption(caption));
}

void ShowPeakMeter(HWND form) {
    TPeakMeterProperty peak;
    peak.LoadFromKey(L"0");
    // The request is posted and returns before the page has been built, hence the wait that
    // follows.
    peak.PostShowMessage();
    Await([&] { return ShownControls(form, L"Edit").size() == kPeakSegmentCount && GridOf(form); });
    SendMessageW(form, WM_NULL, 0, 0);  // returns when the page is complete
}

void MakePeakLabelsMagenta(HWND form) {
    ShowPeakMeter(form);
    // Entering the first row brings up its in-place editor, here a combo box of colours.
    ClickRow(GridOf(form), 0);
    const HWND colors = ShownControl(form, L"ComboBox");
    // A selection made by message sends the parent no CBN_SELCHANGE, so nothing is written yet.
    // The key press after it changes the selection as a user would, and that is what sets the
    // colour.
    SendMessageW(colors, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(L"Magenta"));
    PressKey(colors, VK_DOWN);  // to Fuchsia, which is the same colour
}

int CountWindows() {
    int count = 0;
    // Each search begins behind the window found last, and nullptr begins at the top. Top-level
    // windows of other threads are passed over, so the count must be taken on the thread that ran
    // the editor.
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, nullptr));) {
        count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    }
    return count;
}

// Holds a child process and ends it with the object, so that a test that fails midway leaves none
// running.
class Process : Pinned {
public:
    // Taken by value because CreateProcessW may write into the command line, and so needs a buffer
    // of its own.
    explicit Process(std::wstring command) {
        // The standard handles are given but left null, so the child's output does not mix with
        // that of this run.
        STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
        PROCESS_INFORMATION started;
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                            &startup, &started)) {
            ThrowSystemError(command);
        }
        CloseHandle(started.hThread);
        process_.reset(started.hProcess);
    }
    // Has no effect on a process that has already ended; its exit code stays.
    ~Process() { TerminateProcess(process_.get(), 1); }

    DWORD AwaitExitCode() const {
        DWORD code = STILL_ACTIVE;
        // If the time runs out, the code read next is STILL_ACTIVE, so a comparison with 0 fails
        // instead of passing by chance.
        WaitForSingleObject(process_.get(), kPatienceMs);
        GetExitCodeProcess(process_.get(), &code);
        return code;
    }

private:
    UniqueHandle process_;
};

// The other process of the test below, whose settings it shares.
TEST(SecondProcess, AnEffectWaitsForMagenta) {
    // Lifts an override that may already lie on the key; otherwise the path in the last argument
    // would be looked up inside it. Once opened, that path becomes this process's
    // HKEY_CURRENT_USER, and both processes read the same settings.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    const RegistryKey shared = RegistryKey::Open(HKEY_CURRENT_USER, CommandLineArguments().back());
    ASSERT_TRUE(shared);
    RegOverridePredefKey(HKEY_CURRENT_USER, shared.Handle());

    player::Player player(player::MakeTone(440, 0.5, 0.5, 1));
    player::Surface surface(600, 100);
    player.SelectPreset(0);
    const auto showsMagenta = [&] {
        player.RenderFrame(surface);
        return std::ranges::count(surface.Pixels(), kMagenta, ToColor) > 0;
    };
    // Proves that magenta comes from the editor and was not there before. Only then is the event
    // set, so the other process cannot apply its change too early.
    ASSERT_FALSE(showsMagenta());
    NamedEvent::Open(kEffectIsDrawing).Set();
    // If the colour does not appear, the exception fails this test and the exit code is not 0,
    // which the waiting process checks.
    Await(showsMagenta);
}

TEST(Editor, ApplyChangesThePixelsOfAnEffectInAnotherProcess) {
    // Created before the child starts, since the child merely opens it.
    NamedEvent drawing = NamedEvent::Create(kEffectIsDrawing);
    // Runs this same executable again with a filter that picks the test above, and passes the
    // settings path as the last argument, where that test looks for it.
    const Process effect(Format(L"\"{}\" --gtest_filter=*WaitsForMagenta {}", ModulePath(),
                                player::ScratchSettings::PathOfThisProcess()));
    Await([&] { return drawing.Take(); });

    // The result is false although Apply has stored the colour, because the form is closed without
    // OK.
    EXPECT_FALSE(RunEditor([&](HWND form) {
        const HWND apply = ButtonOf(form, CaptionText::Apply);
        EXPECT_FALSE(IsWindowEnabled(apply));
        MakePeakLabelsMagenta(form);
        Await([&] { return IsWindowEnabled(apply); });
        Press(apply);
        // Waited for while the editor is still open, so it is Apply and not the closing that
        // reached the other process.
        EXPECT_EQ(effect.AwaitExitCode(), 0u);
        Await([&] { return !IsWindowEnabled(apply); });
        PostMessageW(form, WM_CLOSE, 0, 0);
    }));
}

TEST(Editor, OnlyOkStoresAndTheOwnerIsDisabledMeanwhile) {
    const UniqueWindow owner(CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    // Cancel comes first, while the settings are still empty. After OK has stored something, the
    // check for an empty key could no longer show that Cancel stores nothing.
    for (const CaptionText button : {CaptionText::Cancel, CaptionText::Ok}) {
        const auto work = [&](HWND form) {
            EXPECT_FALSE(IsWindowEnabled(owner.get()));
            EXPECT_EQ(GetWindow(form, GW_OWNER), owner.get());
            EXPECT_EQ(TextOf(form), L"SORVEX プロパティ設定");
            MakePeakLabelsMagenta(form);
            Press(ButtonOf(form, button));
        };
        const bool ok = button == CaptionText::Ok;
        EXPECT_EQ(RunEditor(work, owner.get()), ok);
        EXPECT_TRUE(IsWindowEnabled(owner.get()));
        EXPECT_EQ(SettingsKey().SubKeyNames().empty(), !ok);
    }
    EXPECT_EQ(MeterKey(L"Peak").ReadInteger(L"Color Foreground"), static_cast<int>(kMagenta));
}

TEST(Editor, FollowsTheSavesOfOthersButNotWhileAHandlerRuns) {
    SettingsKey(L"Meter\\Peak").WriteString(L"Groups", L"folder=");
    // Taken here, on the thread that will run the editor; inside the lambda it would be the user's
    // thread.
    const DWORD editorThread = GetCurrentThreadId();
    RunEditor([&](HWND form) {
        TPeakMeterProperty peak;
        peak.LoadFromKey(L"0");
        // Does what a save elsewhere does: it writes the value and then tells the editor which
        // object changed and which thread changed it.
        const auto announce = [&](double level, DWORD sender) {
            MeterKey(L"Peak").WriteFloat(L"Segment1", level);
            SendMessageW(form, PropertyChangeMessage(), static_cast<WPARAM>(peak.GetPropertyID()), sender);
        };
        const auto shows = [&](const wchar_t* level) {
            const std::vector<HWND> boxes = ShownControls(form, L"Edit");
            return boxes.size() > 1 && TextOf(boxes[1]) == level;
        };
        // Named as its own sender, the editor is to ignore this. The page opened afterwards
        // therefore still shows -40, though -35 is stored.
        announce(-35, editorThread);
        PostMessageW(form, WM_USER + 1, 0, 0x1234);
        ShowPeakMeter(form);
        EXPECT_TRUE(shows(L"-40"));

        ClickRow(GridOf(form), 0);
        const HWND colors = ShownControl(form, L"ComboBox");
        SendMessageW(colors, CB_SETCURSEL, 0, 0);
        // Posted, because the key opens a modal dialog from within its handler. A sent message
        // would not return until that dialog closed, and this thread is the one to close it.
        PostMessageW(colors, WM_KEYDOWN, VK_RETURN, 0);
        const HWND dialog = Await([] {
            const HWND found = FindWindowW(L"#32770", nullptr);
            return IsWindowVisible(found) ? found : nullptr;
        });
        // An id other than the editor's own stands for another sender. The handler that opened the
        // dialog is still running, so the box must keep -40 until the dialog is gone, and then
        // catch up with -36.
        announce(-36, editorThread + 4);
        EXPECT_TRUE(shows(L"-40"));
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        Await([&] { return shows(L"-36"); });
        PostMessageW(form, WM_CLOSE, 0, 0);
    });
}

TEST(Editor, OpensFromThePlayerAgainAndAgainAndLeavesNothingBehind) {
    player::Player player(player::MakeTone(440, 0.5, 0.5, 1));
    const auto visit = [&] {
        const auto look = [](HWND form) {
            ShowPeakMeter(form);
            TUserPresetProperty preset;
            preset.LoadFromKey(L"user1");
            preset.PostShowMessage();
            // The list view shows that the second page has taken the place of the first, so a
            // change of pages is part of what is measured.
            Await([&] { return !ShownControls(form, WC_LISTVIEWW).empty(); });
            PostMessageW(form, WM_CLOSE, 0, 0);
        };
        WithUser(look, [&] { EXPECT_EQ(player.Effect().DisplayPropertyPage(nullptr), S_OK); });
        return std::pair(CountGdiObjects(), CountWindows());
    };
    // Wine makes the odd object of its own on some first use, once; a leak of ours grows with every visit.
    visit();
    // The second visit is the yardstick and the fourth is compared with it. A leak of one object
    // in each visit would add 2 by then, more than the 1 that is allowed.
    const auto settled = visit();
    visit();
    const auto [gdiObjects, windows] = visit();
    EXPECT_LE(gdiObjects, settled.first + 1);
    EXPECT_EQ(windows, settled.second);
    // The library must be unloaded too, so no reference to it may be left after closing.
    EXPECT_FALSE(GetModuleHandleW(L"VizSorvexProp.dll"));
}

// Under every stored name of every object, one of the hostile values, which stays when OK is pressed.
void StoreHostileValues(unsigned seed) {
    // The fixed seed draws the same values in each run, so a failure can be repeated.
    std::minstd_rand random(seed);
    const auto store = [&](TRegistryEx key, const TCustomProperty& settings) {
        for (const StoredValue* value : settings.StoredValues()) {
            const RawValue* raw = nullptr;
            // An old integer is taken over as a number when loaded.
            while (!raw || (raw->type == REG_DWORD && dynamic_cast<const Setting<Extended>*>(value)))
                raw = &HostileValues()[random() % HostileValues().size()].raw;
            WriteRaw(key, value->Name(), *raw);
        }
    };
    store(SettingsKey(), TSorvexInformation::Instance());
    store(SettingsKey(L"Info"), TInformationProperty());
    store(SettingsKey(L"Lyrics"), TLyricsSearchProperty());
    store(PresetKey(L"Peak"), TFixedPresetProperty());
    store(PresetKey(L"user1"), TUserPresetProperty());
    // Besides the declared values, the folders of each kind and the playing time.
    const auto any = [&] { return HostileValues()[random() % HostileValues().size()].raw; };
    for (const MeterKind& kind : GetMeterKinds()) {
        store(MeterKey(kind.typeName), *kind.acquireProperty(kDefaultSetId));
        TRegistryEx folders = TRegistryEx::Create(MeterKindKey(kind.typeName));
        WriteRaw(folders, L"Groups", any());
    }
    TRegistryEx global = SettingsKey();
    WriteRaw(global, kElapsedValueName, any());
    const wchar_t* const kMeterLists[] = {
        L"0@Peak@-5:-5:0:0@1:1:99999:99999,,@,9@NoSuchKind@1:2:3:4,\"0@Shape\"@1:1:1:1",
        L"-1@Peak@a:b:c:d,0@Peak@2147483647:2147483647:2147483647:2147483647,0@Peak@-2147483648:0:-1:-1",
        L"..\\..@Lyrics@0:0:10:10,0@@,@Info,0@Picture@0:0:1:1@0:0:1:1@0:0:1:1@0:0:1:1"};
    // Since user1 already has its hostile values, the three lists go to user2, user3 and user4.
    for (int preset = 2; const wchar_t* list : kMeterLists) {
        PresetKey(L"user" + std::to_wstring(preset++)).WriteString(L"Meters", list);
    }
}

// Every node of the tree, with each row of its page entered in turn.
int VisitEveryNode(HWND form) {
    int visited = 0;
    const HWND tree = ShownControl(form, WC_TREEVIEWW);
    const auto next = [&](LPARAM item, WPARAM how) {
        return static_cast<LPARAM>(SendMessageW(tree, TVM_GETNEXTITEM, how, item));
    };
    // The item is expanded before the next visible one is asked for, so its children have become
    // visible and are visited in turn. Asking first would pass them by.
    for (LPARAM item = next(0, TVGN_ROOT); item; item = next(item, TVGN_NEXTVISIBLE)) {
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, item);
        SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, item);
        // Paints at once, so drawing with the stored values is tried for this node before the next
        // is selected.
        RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (const HWND grid = GridOf(form)) {
            ClickRow(grid, 0);
            for (int row = 0; row < 25; ++row) PressKey(grid, VK_DOWN);
        }
        Sleep(60);  // for the preview's frames
        ++visited;
    }
    return visited;
}

TEST(Editor, ShowsEveryObjectWhateverWasStoredAndOkLeavesItAsItWas) {
    StoreHostileValues(1);
    const RegistryTree stored = ReadTree(kSettingsKey);
    const bool accepted = RunEditor([](HWND form) {
        // Guards against a walk that ends early and would pass without having shown much.
        EXPECT_GT(VisitEveryNode(form), 60);
        Press(ButtonOf(form, CaptionText::Ok));
    });
    EXPECT_TRUE(accepted);
    const RegistryTree now = ReadTree(kSettingsKey);
    // Goes through what was stored before, so OK may add values but may not change or remove one.
    for (const auto& [name, value] : stored) {
        EXPECT_TRUE(now.contains(name) && now.at(name) == value) << ToCodePage(name);
    }
}

TEST(Editor, LeavesAQuitMessageForItsHost) {
    const DWORD editorThread = GetCurrentThreadId();
    // The message ends the editor's own loop, yet it is meant for the loop outside. The editor has
    // to put it back, with its exit code 7.
    EXPECT_FALSE(RunEditor([&](HWND) { PostThreadMessageW(editorThread, WM_QUIT, 7, 0); }));
    MSG message{};
    // Throws away other messages until WM_QUIT turns up. If it does not, the comparison below sees
    // a different message and fails.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    }
    EXPECT_EQ(std::pair(message.message, message.wParam), std::pair(UINT{WM_QUIT}, WPARAM{7}));
}

TEST(Editor, ItsHostProgramOpensAtTheObjectOfTheCommandLine) {
    TUserPresetProperty preset;
    preset.LoadFromKey(L"user2");
    // The second switch names no object and is expected to leave the first in force: the form must
    // open at user2, whose page has two list views.
    const Process host(Format(L"\"{}PropDeck.exe\" /prop {} /PROP none", ModuleFolder(), preset.GetPropertyID()));
    const HWND form = AwaitEditor();
    EXPECT_EQ(ShownControls(form, WC_LISTVIEWW).size(), 2u);
    EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(host.AwaitExitCode(), 0u);
}

std::wstring SelectedTreeItemText(HWND form) {
    const HWND tree = ShownControl(form, WC_TREEVIEWW);
    wchar_t text[64] = {};
    // The structure carries a pointer to a local buffer, which the tree can fill because it lives
    // in this process.
    TVITEMW item{.mask = TVIF_TEXT, .hItem = TreeView_GetSelection(tree), .pszText = text, .cchTextMax = 64};
    TreeView_GetItem(tree, &item);
    return text;
}

// A caller whose thread is in the multithreaded apartment keeps it, though the editor cannot join it.
TEST(Editor, OpensOnTheGeneralPageInTheMiddleOfTheScreenWithoutAnOwner) {
    std::jthread caller([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        RunEditor([](HWND form) {
            EXPECT_EQ(SelectedTreeItemText(form), TSTR::Caption(CaptionText::General));
            EXPECT_TRUE(GridOf(form));
            RECT work, placed;
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            GetWindowRect(form, &placed);
            // Centred means equal gaps on both sides, for a work area that begins at 0. One pixel
            // is allowed for an odd remainder.
            EXPECT_NEAR(placed.left, work.right - placed.right, 1);
            EXPECT_NEAR(placed.top, work.bottom - placed.bottom, 1);
            PostMessageW(form, WM_CLOSE, 0, 0);
        });
        // S_FALSE means that the thread is still in the same apartment. S_OK would show that the
        // editor had left it, and an error that it had changed it.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
        // Both successful calls count, S_FALSE included, so two are needed to balance them.
        CoUninitialize();
        CoUninitialize();
    });
}

TEST(Editor, IsCentredOnItsOwnerWithinTheWorkArea) {
    EXPECT_EQ(ui::PlaceWindow({400, 300}, {100, 100, 700, 600}, {1000, 800}), Rect(200, 200, 600, 500));
    // Centred on (950, 0) the window would begin at (750, -150); it is pushed back to end at 1000
    // and to begin at 0.
    EXPECT_EQ(ui::PlaceWindow({400, 300}, {900, -50, 1000, 50}, {1000, 800}), Rect(600, 0, 1000, 300));
    // Wider than the work area, so the width is cut from 1200 to 1000. The height still fits and
    // is centred on 400, from 250 to 550.
    EXPECT_EQ(ui::PlaceWindow({1200, 300}, {0, 0, 10, 800}, {1000, 800}), Rect(0, 250, 1000, 550));
}

}  // namespace
}  // namespace sorvex::test
