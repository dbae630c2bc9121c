#pragma once

#include <array>

#include "meters/other/custom/MeterCustom.h"
#include "support/TestFace.h"

namespace sorvex::test {

// A Custom meter without a frame. In colour mode `kPlain` an entry is red when lit and black when not.
class CustomFixture : public testing::Test {
protected:
    static constexpr int kPlain = 16;

    CustomFixture() {
        face.palette[kCustomLampEntries] = kRed;
        settings.SetBoolValue(Option::ShowFrame, false);
    }

    // Gives the meter a face whose table begins with these entries.
    void Choose(std::initializer_list<std::array<int, 3>> entries = {}) {
        TestFace programmed = face;
        auto entry = programmed.palette.begin();
        for (const auto& [r, g, b] : entries) *entry++ = MakeColor(r, g, b);
        settings.SetFace(folder.Add(Format(L"{}.CTF", ++faceCount_), programmed));
    }

    // The lamps of a function that stands first and has a parameter entry.
    std::string Draw(int count, int frames = 1) {
        rig.Draw(frames);
        return EntriesIn(kRed, rig, 2, count);
    }
    std::string DrawLevel(int level, int count, int frames = 1) {
        rig.sound.SetLevels(level, 0);
        return Draw(count, frames);
    }
    void SetPlaying(bool playing) { rig.sound.Block().state = playing ? PlayState::Playing : PlayState::Stopped; }

    FaceFolder folder;
    TestFace face;
    MeterRig rig{L"Custom", {1000, 1000}};
    TCustomMeterProperty& settings = rig.Settings<TCustomMeterProperty>();

private:
    int faceCount_ = 0;
};

}  // namespace sorvex::test
