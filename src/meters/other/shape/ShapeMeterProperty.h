/*
 * Holds the shape meter's settings for figures, pen, brush and blinking, with their defaults.
 * Plain getters return a value as stored, for the menu to compare and change, while GetLinePen,
 * GetFillBrush and GetUsedBlinkType pass the choices through UsedChoice for drawing and timing.
 * The shape and blink parts derive virtually from Aspect, so TShapeMeterProperty holds one Aspect
 * that both share, and it is built before their settings are handed *this.
 */
#pragma once

#include <cstdint>

#include "foundation/aspects/ColorAspects.h"
#include "foundation/settings/MeterProperty.h"
#include "meters/other/UsedValues.h"
#include "platform/Canvas.h"

namespace sorvex {

// The figures below HorizontalLines are the single lines between corners, the middles of sides and the centre.
enum class ShapeFigure { HorizontalLines = 26, VerticalLines, Rectangle, RoundRectangle, Ellipse, Arc };
// The 26 single lines and the six named figures. The figure menu counts up to this, so it has to
// grow with the enum.
inline constexpr int kShapeFigureCount = 32;
using ShapeFigures = EnumSet<ShapeFigure>;

constexpr NameText ShapeFigureCaption(ShapeFigure figure) {
    switch (figure) {
        case ShapeFigure::HorizontalLines: return NameText::ShapeHorizontalLines;
        case ShapeFigure::VerticalLines: return NameText::ShapeVerticalLines;
        case ShapeFigure::Rectangle: return NameText::ShapeRectangle;
        case ShapeFigure::RoundRectangle: return NameText::ShapeRoundRectangle;
        case ShapeFigure::Ellipse: return NameText::ShapeEllipse;
        case ShapeFigure::Arc: return NameText::ShapeArc;
    }
    // The single lines arrive here. Their captions must follow ShapeLeft without a gap, in the
    // order of kSegments, or the menu would name another line than the one drawn.
    return TextAfter(NameText::ShapeLeft, figure);
}

class IPropShape : public virtual Aspect {
public:
    ShapeFigures GetShapeTypes() const { return *shapeTypes_; }
    void SetShapeTypes(ShapeFigures figures) { shapeTypes_.Set(figures); }
    PenStyle GetLineType() const { return *lineType_; }
    void SetLineType(PenStyle style) { lineType_.Set(style); }
    std::uint8_t GetLineWidth() const { return *lineWidth_; }
    void SetLineWidth(std::uint8_t pixels) { lineWidth_.Set(pixels); }
    std::uint8_t GetLineCountHorz() const { return *lineCountHorz_; }
    void SetLineCountHorz(std::uint8_t count) { lineCountHorz_.Set(count); }
    std::uint8_t GetLineCountVert() const { return *lineCountVert_; }
    void SetLineCountVert(std::uint8_t count) { lineCountVert_.Set(count); }
    std::uint8_t GetRoundnessSize() const { return *roundnessSize_; }
    void SetRoundnessSize(std::uint8_t pixels) { roundnessSize_.Set(pixels); }
    BrushStyle GetBrushTypeLine() const { return *brushTypeLine_; }
    void SetBrushTypeLine(BrushStyle style) { brushTypeLine_.Set(style); }
    BrushStyle GetBrushTypeFill() const { return *brushTypeFill_; }
    void SetBrushTypeFill(BrushStyle style) { brushTypeFill_.Set(style); }
    // In degrees, clockwise from straight up. The arc itself runs counter-clockwise.
    std::int16_t GetArcAngleBegin() const { return *arcAngleBegin_; }
    void SetArcAngleBegin(std::int16_t degrees) { arcAngleBegin_.Set(degrees); }
    std::int16_t GetArcAngleEnd() const { return *arcAngleEnd_; }
    void SetArcAngleEnd(std::int16_t degrees) { arcAngleEnd_.Set(degrees); }

    // Square ends lead Canvas to a geometric pen, unless the line is solid, unhatched and at most
    // one pixel wide. GDI needs that kind for a hatched line and for dashes wider than one pixel.
    Pen GetLinePen(Color color) const {
        return {color, LowSevenBits(*lineWidth_), UsedChoice(lineType_, PenStyle::DashDotDot), PenEnds::Square,
                UsedChoice(brushTypeLine_, BrushStyle::DiagonalCross)};
    }
    Brush GetFillBrush(Color color) const { return {color, UsedChoice(brushTypeFill_, BrushStyle::DiagonalCross)}; }

private:
    Setting<PenStyle> lineType_{*this, L"LineType", PenStyle::Solid};
    Setting<std::uint8_t> lineWidth_{*this, L"LineWidth", 1};
    // A count of 1 puts the line in the middle: over 100 pixels, at 50.
    Setting<std::uint8_t> lineCountHorz_{*this, L"LineCount Horz", 1};
    Setting<std::uint8_t> lineCountVert_{*this, L"LineCount Vert", 1};
    Setting<std::uint8_t> roundnessSize_{*this, L"RoundnessSize", 10};
    Setting<BrushStyle> brushTypeLine_{*this, L"BrushType Line", BrushStyle::Solid};
    Setting<BrushStyle> brushTypeFill_{*this, L"BrushType Fill", BrushStyle::Solid};
    // GDI's Arc draws the whole ellipse when both points are the same, as they are with these
    // defaults.
    Setting<std::int16_t> arcAngleBegin_{*this, L"ArcAngle Begin", 0};
    Setting<std::int16_t> arcAngleEnd_{*this, L"ArcAngle End", 0};
    // Starts empty, so the meter shows only background until a figure is chosen.
    Setting<ShapeFigures, BinarySetFormat> shapeTypes_{*this, L"ShapeTypes", {}};
};

// The menu depends on this order: it stores 0 for None and 1 to 4 for the texts BlinkType1 to
// BlinkType4.
enum class BlinkType : std::uint8_t { None, OnOff, FadeIn, FadeOut, FadeOutAndIn };

class IPropBlink : public virtual Aspect {
public:
    BlinkType GetBlinkType() const { return *blinkType_; }
    void SetBlinkType(BlinkType type) { blinkType_.Set(type); }
    // The length of a step, so smaller is faster: 0 to 10.
    std::uint8_t GetBlinkSpeed() const { return *blinkSpeed_; }
    void SetBlinkSpeed(std::uint8_t speed) { blinkSpeed_.Set(speed); }

    BlinkType GetUsedBlinkType() const { return UsedChoice(blinkType_, BlinkType::FadeOutAndIn); }

private:
    Setting<BlinkType> blinkType_{*this, L"BlinkType", BlinkType::None};
    // The default of 5 gives fade steps of 5 * 20 = 100 ms, so FadeOutAndIn takes two seconds for
    // its 20 steps. OnOff changes every 5 * 60 = 300 ms.
    Setting<std::uint8_t> blinkSpeed_{*this, L"BlinkSpeed", 5};
};

class TShapeMeterProperty final : public TSizeVariableMeterProperty,
                                  public IPropBlink,
                                  public IPropGradationColor,
                                  public IPropShape,
                                  public IPropLightsOutColorAdjustment {
public:
    static constexpr wchar_t kKindName[] = L"Shape";

    // GradEnd offers the choice None because HasGradation takes a stored kNoColor there to mean
    // that there is no gradation.
    TShapeMeterProperty()
        : TSizeVariableMeterProperty({
              .className = L"TShapeMeterProperty",
              .kindName = kKindName,
              .colors = {ColorSlot::Background,
                         ColorSlot::Paint,
                         ColorSlot::GradBegin,
                         {ColorSlot::GradEnd, {ColorChoice::Default, ColorChoice::None}}},
              .options = {Option::ChangeBG2PBG, Option::ShowFrame, Option::LightsOffAtStop},
          }) {}

    // Without a gradation, lines take the colour GradBegin and areas the colour Paint.
    bool HasGradation() const { return GetStoredColor(ColorSlot::GradEnd) != kNoColor; }
};

}  // namespace sorvex
