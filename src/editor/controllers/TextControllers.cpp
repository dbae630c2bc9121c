// Fonts and the placing of texts.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "engine/drawing/BitmapFont.h"
#include "engine/information/InformationProperty.h"
#include "meters/other/InfoMeterProperty.h"
#include "meters/other/scales/ScaleAspects.h"

namespace sorvex {
namespace {

Row FontSizeRow(NameText caption, Field field) {
    return Row(caption, UpDown{1, 100}, std::move(field)).Indented();
}

void AddFontRows(const Selected<IPropFont>& objects, TValueInfoList& grid) {
    // AddRows does not ask whether a row fits. The fields of FontRows must therefore suit the
    // objects of this controller and of the one for IPropFontEx, which uses them too.
    AddRows(grid, objects, FontRows());
    FontSizeRow(NameText::TextSize, FIELD(IPropFont, FontSize)).AddTo(grid, objects);
}

// Differs from AddFontRows in the bitmap font name handed to FontRows and in the second size for
// the current value. The rows may be temporaries, because AddTo copies what its handlers need.
void AddScaleFontRows(const Selected<IPropFontEx>& objects, TValueInfoList& grid) {
    AddRows(grid, objects, FontRows({kBitmapFontName}));
    FontSizeRow(NameText::TextSize, FIELD(IPropFontEx, FontSize)).AddTo(grid, objects);
    FontSizeRow(NameText::CurrentValueSize, FIELD(IPropFontEx, FontSizeCurrentValue)).AddTo(grid, objects);
}

Rows PageSwitchRows() {
    using A = IPropPageSwitchInterval;
    // The interval runs from 0 to 60, and its low end carries a text instead of a number.
    UpDown interval = UpDownIn(CaptionText::Seconds, 0, 60);
    interval.MinText = TSTR::Caption(CaptionText::None);
    return {
        Row(NameText::PageSwitchInterval, interval, FIELD(A, PageSwitchInterval)),
        Row(NameText::PageSwitchEffect, ChoiceRange(ValueText::PageEffectNone, ValueText::PageEffectHorizontal2),
            FIELD(A, PageSwitchEffect)),
    };
}

}  // namespace

ControllerList TextControllers() {
    // The first two controllers build their rows anew each time a selection is shown, and they are
    // accepted by the aspect named in the template argument. The tables keep one set of
    // descriptions from the start and are accepted by the aspects of their fields. 310 and 320 are
    // separate aspects, so an object that has both gets both sets of rows.
    return {
        RowController<IPropFont>(310, AddFontRows),
        RowController<IPropFontEx>(320, AddScaleFontRows),
        Table(321, Row(NameText::FontSize, Choices({ValueText::FontSmall, ValueText::FontLarge}),
                       FIELD(IPropInplantFont, InplantFontType))),
        Table(330, Row(NameText::TextAlignmentHorz, ChoiceRange(ValueText::TextCenter, ValueText::TextRight),
                       FIELD(IPropStringAlignment, Alignment))),
        Table(340, Row(NameText::TextAlignmentVert, ChoiceRange(ValueText::TextMiddle, ValueText::TextBottom),
                       FIELD(IPropStringVertAlignment, AlignmentVert))),
        Table(360, PageSwitchRows()),
        Table(610, Row(NameText::Placement, Choices({ValueText::StripTop, ValueText::StripBottom}),
                       FIELD(IPropInformationPlacement, Placement))),
    };
}

}  // namespace sorvex
