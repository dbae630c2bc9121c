#pragma once

// What many tests need. Each test runs in a process of its own, with an empty HKEY_CURRENT_USER.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "foundation/settings/RegistryEx.h"
#include "foundation/texts/Texts.h"
#include "platform/Bitmap.h"
#include "platform/Menu.h"
#include "player/Usage.h"

namespace sorvex {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

namespace test {

// These three create the key.
TRegistryEx SettingsKey(const std::wstring& subKey = {});
TRegistryEx MeterKey(const std::wstring& kindName, const std::wstring& setId = L"0");
TRegistryEx PresetKey(const std::wstring& name);

Color ColorAt(const Bitmap& bitmap, Point point);
int CountPixels(const Bitmap& bitmap, Color color);
// The smallest rectangle around all pixels of that colour.
Rect BoundsOf(const Bitmap& bitmap, Color color);
// To look at while writing a test.
void SavePng(const Bitmap& bitmap, const std::wstring& path);

// The caption of a menu item, by its text or its entry in a table.
struct ItemName {
    ItemName(const wchar_t* text) : text(text) {}
    ItemName(std::wstring text) : text(std::move(text)) {}
    ItemName(CaptionText entry) : text(TSTR::Caption(entry)) {}
    ItemName(NameText entry) : text(TSTR::Name(entry)) {}
    ItemName(ValueText entry) : text(TSTR::Value(entry)) {}

    std::wstring text;
};
using MenuPath = std::initializer_list<ItemName>;

// Both throw when there is no such item; the second also when the item or a submenu on the way is disabled.
const MenuItem& FindItem(const Menu& menu, MenuPath path);
void Click(const Menu& menu, MenuPath path);

// Makes the next popup menu of this thread run `meanwhile` when it has opened, and then receive those keys.
void AnswerNextMenu(std::initializer_list<int> keys, std::function<void()> meanwhile = {});

using player::CountGdiObjects;

// A folder that is gone with all it holds when the test ends.
class TempFolder : Pinned {
public:
    TempFolder();
    ~TempFolder();

    // Ends in a backslash.
    const std::wstring& Path() const { return path_; }
    // Creates the folders on the way, and returns the file's path.
    std::wstring Write(const std::wstring& name, std::string_view bytes) const;

private:
    std::wstring path_;
};

}  // namespace test
}  // namespace sorvex
