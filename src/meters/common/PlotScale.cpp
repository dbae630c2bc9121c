/*
 * Paints a scale that has been worked out beforehand: either its grid alone, or its marks and then
 * its labels, whose text is not clipped to its box.
 */
#include "meters/common/PlotScale.h"

namespace sorvex {

void PlotScale::Paint(Canvas& canvas, const BitmapFont& font, Color color) const {
    canvas.SetPen({color});
    canvas.DrawLines(marks);
    canvas.SetBrushClear();
    canvas.SetTextColor(color);
    for (const Label& label : labels) font.Draw(canvas, label.text, label.box, label.alignment | DT_NOCLIP);
}

void PlotScale::PaintGrid(Canvas& canvas, Color color) const {
    canvas.SetPen({color});
    canvas.DrawLines(grid);
}

}  // namespace sorvex
