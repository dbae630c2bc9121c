// The shape meter.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "meters/other/shape/ShapeMeterProperty.h"

namespace sorvex {
namespace {

using A = IPropShape;

// The figure rows share one getter and one setter and differ in the figure they pass, so several
// figures can be switched on together.
Row FigureRow(ShapeFigure figure) {
    return {ShapeFigureCaption(figure), YesNo{}, FlagOf<A>(&A::GetShapeTypes, &A::SetShapeTypes, figure)};
}

// The count starts at 1, since it is the figure's own row that switches the lines off.
Row LineCountRow(CaptionText direction, Field field) {
    return Row(TSTR::Caption(direction) + TSTR::Name(NameText::LineCount), UpDown{1, 100}, std::move(field)).Indented();
}

Rows SingleLineRows() {
    Rows rows;
    // Covers the figures from 0 up to, but not including, HorizontalLines, so it relies on those
    // without settings of their own coming first and without gaps. A figure inserted before
    // HorizontalLines gets its row here, while one added after it needs a line in FigureRows.
    for (int index = 0; ShapeFigure{index} < ShapeFigure::HorizontalLines; ++index)
        rows.push_back(FigureRow(ShapeFigure{index}));
    return rows;
}

Rows FigureRows() {
    const UpDown angle = UpDownIn(CaptionText::Degrees, -360, 360);
    // The order matters, because an indented row reads as a setting of the figure above it. These
    // rows stay enabled when their figure is off, so a size or an angle can be set beforehand.
    return {
        FigureRow(ShapeFigure::HorizontalLines),
        LineCountRow(CaptionText::Horizontal, FIELD(A, LineCountHorz)),
        FigureRow(ShapeFigure::VerticalLines),
        LineCountRow(CaptionText::Vertical, FIELD(A, LineCountVert)),
        FigureRow(ShapeFigure::Rectangle),
        FigureRow(ShapeFigure::RoundRectangle),
        Row(NameText::CornerSize, UpDown{1, 100}, FIELD(A, RoundnessSize)).Indented(),
        FigureRow(ShapeFigure::Ellipse),
        FigureRow(ShapeFigure::Arc),
        Row(NameText::ArcBegin, angle, FIELD(A, ArcAngleBegin)).Indented(),
        Row(NameText::ArcEnd, angle, FIELD(A, ArcAngleEnd)).Indented(),
    };
}

Rows PenRows() {
    const auto brushes = ChoiceRange(ValueText::BrushSolid, ValueText::BrushDiagonalCross);
    return {
        Header(CaptionText::LineAndBrush),
        Row(NameText::LineType, ChoiceRange(ValueText::LineSolid, ValueText::LineDashDotDot), FIELD(A, LineType)),
        Row(NameText::LineWidth, UpDown{1, 10}, FIELD(A, LineWidth)),
        Row(NameText::LineBrush, brushes, FIELD(A, BrushTypeLine)),
        Row(NameText::FillBrush, brushes, FIELD(A, BrushTypeFill)),
    };
}

Rows BlinkRows() {
    // The field serves both the type row and the gate of the speed row, so choosing None disables
    // the speed at the refresh that follows.
    const Field type = FIELD(IPropBlink, BlinkType);
    return {
        Row(NameText::BlinkType, ChoiceRange(ValueText::BlinkType1, ValueText::BlinkType4, {ValueText::None}), type),
        SpeedRow(NameText::BlinkSpeed, FIELD(IPropBlink, BlinkSpeed), 10, 0)
            .Indented()
            .EnabledWhen(IsNot(type, BlinkType::None)),
    };
}

}  // namespace

ControllerList ShapeControllers() {
    // Blinking is an aspect of its own and has its own table, so objects without IPropShape can
    // have it too. The figures and the pen form one table and appear together.
    return {
        Table(395, BlinkRows()),
        Table(890, Concatenate({{Header(CaptionText::Figures)}, SingleLineRows(), FigureRows(), PenRows()})),
    };
}

}  // namespace sorvex
