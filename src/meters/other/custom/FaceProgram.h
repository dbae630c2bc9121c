#pragma once

#include <array>
#include <vector>

#include "meters/other/custom/NeedleElement.h"

namespace sorvex::custom {

// All that a custom face does under one state of the settings.
class FaceProgram {
public:
    explicit FaceProgram(const ElementSetup& setup);

    // Asks the player and the clock only for what the face shows.
    Times ReadTimes() const;

    // Each once per frame: the first before the face is drawn, the second after.
    void Recolor(const Readings& readings);
    void DrawNeedles(const Channel& channel, const Readings& readings);

    void ForgetNeedleWindows();

private:
    void Add(const TCSTFuncNeedle& function) { needles_.emplace_back(function, setup_.settings); }
    void Add(const auto& function);
    void PaintFixedEntries(bool stopped) const;

    ElementSetup setup_;
    FunctionCodes codes_;
    std::vector<ElementPtr> elements_;
    std::vector<NeedleElement> needles_;
    std::array<LampColors, kLampColorCount> lampColors_;
};

}  // namespace sorvex::custom
