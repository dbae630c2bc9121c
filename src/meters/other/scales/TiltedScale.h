#pragma once

#include <initializer_list>

#include "meters/other/scales/ScaleScheme.h"
#include "meters/other/scales/VUTiltScaleMeterProperty.h"

namespace sorvex {

// A clockwise turn.
struct TiltAngle {
    Extended sine = 0;
    Extended cosine = 1;

    static TiltAngle FromDegrees(Extended degrees);
    Point Turn(Point point) const {
        return {SafeRound(point.x * cosine - point.y * sine), SafeRound(point.x * sine + point.y * cosine)};
    }
};

// A VU scale that is turned about the middle of a rectangle. Its labels stay upright.
class TiltedScale {
public:
    // At and below the floor, labels read "---".
    TiltedScale(const TVUTiltScaleMeterProperty& settings, const Rect& rect, double floor);

    void Paint(Canvas& canvas, Extended value, TiltAngle tilt, Color background);

private:
    // All points here are those of the level scale, counted from the middle.
    Point OnCanvas(Point point) const { return rect_.Center() + tilt_.Turn(point); }
    void Stroke(Canvas& canvas, std::initializer_list<Point> points) const;

    void LayOutLines();
    bool IsOutside(int y) const;
    void PaintLinesFrom(Canvas& canvas, int line, int step, Extended value, Color background) const;
    void PaintLine(Canvas& canvas, int line, int y) const;
    void PaintLabels(Canvas& canvas, int line, int y, Color background) const;
    void PaintValueLine(Canvas& canvas) const;

    const TVUTiltScaleMeterProperty* settings_;
    Rect rect_;
    int floorTenths_;
    Graduation graduation_;
    ScaleFigures labels_;
    bool acrossMiddle_;
    TiltAngle tilt_;

    int leftEnd_ = 0;
    int rightEnd_ = 0;
    int leftLabel_ = 0;
    int rightLabel_ = 0;
    int halfWidth_ = 0;    // of the room between the labels
    int pieceLength_ = 0;  // of each half of a long line
    int shortening_ = 0;   // what a short line lacks at each outer end
};

}  // namespace sorvex
