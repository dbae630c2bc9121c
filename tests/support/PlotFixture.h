#pragma once

#include <vector>

#include "meters/common/PlotScale.h"
#include "support/MeterRig.h"

namespace sorvex::test {

// A scope or graph without frame, scale or grid, so that its plot is the whole picture. It shows the left channel.
template <class Property, int kWidth, int kHeight>
class PlotFixture : public testing::Test {
protected:
    PlotFixture() {
        for (const Option option : {Option::ShowFrame, Option::ShowScale, Option::ShowGrid})
            settings.SetBoolValue(option, false);
        if constexpr (std::derived_from<Property, IPropChannel>) settings.SetChannel(ChannelMode::Left);
        rig.Resize({kWidth, kHeight});
    }

    // The rows of a column that have that colour, from the top down.
    std::vector<int> RowsOf(Color color, int x) const {
        std::vector<int> rows;
        for (int y = 0; y < rig.Bounds(rig.Meter().GetPositionCount() - 1).bottom; ++y) {
            if (rig.At({x, y}) == color) rows.push_back(y);
        }
        return rows;
    }

    void Drag(Point from, Point by, WPARAM keys = 0) {
        rig.Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
        rig.Mouse(WM_MOUSEMOVE, from + by, MK_LBUTTON | keys);
        rig.Mouse(WM_LBUTTONUP, from + by);
    }

    void ExpectStored(std::initializer_list<std::pair<const wchar_t*, int>> values) const {
        for (const auto& [name, value] : values)
            EXPECT_EQ(MeterKey(Property::kKindName).ReadInteger(name), value) << name;
    }

    MeterRig rig{Property::kKindName, {kWidth, kHeight}};
    Property& settings = rig.template Settings<Property>();
    TimedLevel& block = rig.sound.Block();
};

inline Strings LabelTexts(const PlotScale& scale) {
    Strings texts;
    for (const PlotScale::Label& label : scale.labels) texts.push_back(label.text);
    return texts;
}

}  // namespace sorvex::test
