/*
 * Gives the tests their common tools: readable failure output, registry keys, pixel searches,
 * menus and temporary folders. Menus can be used in two ways: by walking the item tree and calling
 * an action directly, or by posting keys to a real popup once it is open.
 */
#include "support/Support.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "foundation/settings/MeterProperty.h"
#include "platform/Files.h"
#include "player/Surface.h"

namespace sorvex {

// GoogleTest finds these overloads by the argument's namespace, so they have to stay in sorvex,
// outside test.
void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

namespace test {
namespace {

// Follows the captions down, one level for each name, and throws with the name at fault. The path
// must hold at least one name. A missing submenu is an error only if another name follows.
const MenuItem& Walk(const Menu& root, MenuPath path, bool mustBeEnabled) {
    const Menu* menu = &root;
    const MenuItem* item = nullptr;
    for (const ItemName& name : path) {
        const auto fail = [&](const char* why) { throw std::runtime_error(why + ToCodePage(name.text, CP_UTF8)); };
        if (!menu) fail("no submenu holds ");
        const auto found = std::ranges::find(menu->Items(), name.text, &MenuItem::caption);
        if (found == menu->Items().end()) fail("no menu item ");
        if (mustBeEnabled && !found->enabled) fail("disabled menu item ");
        item = &*found;
        menu = item->subMenu.get();
    }
    return *item;
}

}  // namespace

TRegistryEx SettingsKey(const std::wstring& subKey) {
    return TRegistryEx::Create(L"Software\\Velmora\\Sorvex\\Settings" + (subKey.empty() ? subKey : L'\\' + subKey));
}

TRegistryEx MeterKey(const std::wstring& kindName, const std::wstring& setId) {
    return SettingsKey(Format(L"Meter\\{}\\{}", kindName, setId));
}

TRegistryEx PresetKey(const std::wstring& name) {
    return SettingsKey(L"Preset\\" + name);
}

Color ColorAt(const Bitmap& bitmap, Point point) {
    return ToColor(bitmap.Pixels()[point]);
}

int CountPixels(const Bitmap& bitmap, Color color) {
    return static_cast<int>(std::ranges::count(bitmap.Pixels().All(), color, ToColor));
}

Rect BoundsOf(const Bitmap& bitmap, Color color) {
    const ConstPixelView pixels = bitmap.Pixels();
    // Starts inside out, so that the first match sets every edge. A single pixel at (3, 5) gives
    // (3, 5, 4, 6), right and bottom being exclusive, and without a match the box stays empty.
    Rect bounds{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (ToColor(pixels[{x, y}]) != color) continue;
            // Rows are visited downwards, so the latest match is always the lowest and bottom
            // needs no maximum.
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
        }
    }
    return bounds.IsEmpty() ? Rect{} : bounds;
}

void SavePng(const Bitmap& bitmap, const std::wstring& path) {
    const player::Surface surface(bitmap.Width(), bitmap.Height());
    std::ranges::copy(bitmap.Pixels().All(), surface.Pixels().begin());
    surface.SavePng(path);
}

const MenuItem& FindItem(const Menu& menu, MenuPath path) {
    return Walk(menu, path, false);
}

void Click(const Menu& menu, MenuPath path) {
    Walk(menu, path, true).action();
}

void AnswerNextMenu(std::initializer_list<int> keys, std::function<void()> meanwhile) {
    // A timer callback cannot capture, so the keys and the work wait in statics. Only one answer
    // can be pending: a second call before the menu opens replaces the first.
    static std::vector<int> pendingKeys;
    static std::function<void()> pendingWork;
    pendingKeys = keys;
    pendingWork = std::move(meanwhile);
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) {
        GUITHREADINFO thread{.cbSize = sizeof thread};
        // Until this thread has a menu open the timer just fires again, every 10 ms.
        if (!GetGUIThreadInfo(GetCurrentThreadId(), &thread) || !thread.hwndMenuOwner) return;
        // Stopped before the keys go out, so that the menu is answered only once.
        KillTimer(nullptr, timer);
        if (pendingWork) pendingWork();
        // Posted rather than sent, so the menu's own loop takes them in order after this callback
        // has returned.
        for (const int key : pendingKeys) PostMessageW(thread.hwndMenuOwner, WM_KEYDOWN, key, 0);
    });
}

TempFolder::TempFolder() {
    static int count = 0;
    path_ =
        (std::filesystem::temp_directory_path() / Format(L"sorvex-{}-{}\\", GetCurrentProcessId(), ++count)).wstring();
    // Process ids are reused, so a folder of the same name may remain from an earlier run.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::wstring TempFolder::Write(const std::wstring& name, std::string_view bytes) const {
    const std::wstring path = path_ + name;
    // The name may contain subfolders, which are made here before the file is written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileBytes(path, bytes);
    return path;
}

}  // namespace test
}  // namespace sorvex
