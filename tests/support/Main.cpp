#include <gtest/gtest.h>

#include <objbase.h>

#include <iostream>
#include <optional>
#include <string_view>

#include "meters/Catalogue.h"
#include "platform/GdiPlus.h"
#include "platform/Module.h"
#include "player/Settings.h"

namespace {

// Every test starts with no settings at all, and never sees the user's.
class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        scratch_.emplace();
        sorvex::StartLibrary();
    }
    void OnTestEnd(const testing::TestInfo&) override { scratch_.reset(); }

    std::optional<player::ScratchSettings> scratch_;
};

// Keeps Wine's desktop alive until standard input ends; ./dev says why.
int HoldDesktop() {
    GetDesktopWindow();
    std::cout << "ready" << std::endl;
    std::cin.get();
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    if (count == 2 && arguments[1] == std::string_view("--hold-desktop")) return HoldDesktop();
    testing::InitGoogleTest(&count, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    sorvex::RecordMainThread();
    CoInitialize(nullptr);
    const sorvex::GdiPlusScope gdiPlus;
    return RUN_ALL_TESTS();
}
