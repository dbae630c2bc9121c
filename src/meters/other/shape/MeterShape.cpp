/*
 * Paints the figures in two stages, so that a blink never has to draw them again. Laying out a
 * channel draws them into a stencil, in marker colours. When the play state changes or the blink
 * clock gives a step, the picture is filled with the line colour or the gradation, the stencil
 * then replaces what is not line, and the result is copied to the channel's canvas. Frames in
 * between paint nothing.
 */
#include "meters/other/shape/MeterShape.h"

#include "engine/drawing/Fills.h"
#include "foundation/FrameRateInfo.h"
#include "meters/common/MeterMenus.h"
#include "meters/other/Gradation.h"
#include "meters/other/shape/ShapeDrawing.h"

namespace sorvex {
namespace {

// The marks must differ from each other and from black, the colour of a new bitmap, since
// ApplyStencil takes each pixel that is neither mark for background.
constexpr Color kLineMark = kWhite;
constexpr Color kAreaMark = kRed;

constexpr int kWidestLine = 10;
// These figures start a new menu column, so the columns hold figures 0 to 13, then 14 to 25,
// beginning with the lines to the centre, then 26 to 31.
constexpr ShapeFigures kColumnHeads{ShapeFigure{14}, ShapeFigure::HorizontalLines};

// Keeps the picture where the stencil has a line, and gives the rest one of two colours.
void ApplyStencil(Bitmap& picture, const Bitmap& stencil, Color area, Color background) {
    // The stencil is read with the picture's indexes, so both must have the same size, as
    // LayOutChannel sets them.
    const auto marks = stencil.Pixels().All();
    const auto pixels = picture.Pixels().All();
    const Pixel areaPixel = ToPixel(area);
    const Pixel backgroundPixel = ToPixel(background);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Pixel mark = marks[i] & kRgbMask;
        const Pixel painted = pixels[i];
        pixels[i] = mark == ToPixel(kLineMark) ? painted : mark == ToPixel(kAreaMark) ? areaPixel : backgroundPixel;
    }
}

void AddFigureMenu(Menu& menu, TShapeMeterProperty& settings) {
    Menu& figures = menu.AddSubMenu(TSTR::Caption(CaptionText::Figures));
    for (int i = 0; i < kShapeFigureCount; ++i) {
        const ShapeFigure figure{i};
        const auto show = [&settings, figure](bool on) {
            // The set is read again at the click, so that ticking one figure keeps changes made to
            // the others since the menu was built.
            ShapeFigures chosen = settings.GetShapeTypes();
            chosen.Set(figure, on);
            settings.SetShapeTypes(chosen);
            settings.SaveChanges();
        };
        figures.AddCheck(TSTR::Name(ShapeFigureCaption(figure)), settings.GetShapeTypes().Has(figure), show)
            .startsColumn = kColumnHeads.Has(figure);
    }
}

// This kind ticks the current value of a list, as it ticks its figures.
void AddTickedChoice(Menu& menu, std::wstring_view caption, const MenuValue<int>& value, int choice) {
    menu.Add(caption, value.Choosing(choice)).checked = value.current == choice;
}

void AddTickedChoices(Menu& menu, ValueText first, ValueText last, const MenuValue<int>& value, int firstChoice = 0) {
    // Texts and stored numbers run in step, so the texts from first to last must follow the order
    // of the enum behind the value: with firstChoice 1, BlinkType1 stores 1 and BlinkType2 stores
    // 2.
    for (int i = 0; TextAfter(first, i) <= last; ++i)
        AddTickedChoice(menu, TSTR::Value(TextAfter(first, i)), value, firstChoice + i);
}

}  // namespace

void TMeterShape::LayOutChannel(const Channel& channel, ShapeRenderData& data) {
    data.picture.SetSize(channel.rect.Extent());
    data.stencil.SetSize(channel.rect.Extent());
    // A gradation runs through lines and areas alike.
    DrawShapeFigures(data.stencil, Settings(), kLineMark, Settings().HasGradation() ? kLineMark : kAreaMark);
}

void TMeterShape::DrawChannel(const Channel& channel, ShapeRenderData& data, const TLevels& levels) {
    const bool playing = levels.IsPlaying();
    const auto step = playing ? blink_.Tick(TFrameRateInfo::GetFrameInterval()) : std::nullopt;
    // New render data has an empty shownPlaying, which equals neither state, so its first frame is
    // painted even when no step is due.
    if (!step && data.shownPlaying == playing) return;

    data.shownPlaying = playing;
    // Playing without a due step shows the figures fully lit, until the first step arrives.
    PaintPicture(data, playing ? std::optional(step.value_or(BlinkPhase::On())) : std::nullopt);
    channel.canvas.Copy(channel.rect.TopLeft(), data.picture, data.picture.Bounds());
}

void TMeterShape::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    const auto subMenu = [&menu](NameText caption) -> Menu& { return menu.AddSubMenu(TSTR::Name(caption)); };

    AddFigureMenu(menu, settings);
    AddTickedChoices(subMenu(NameText::LineType), ValueText::LineSolid, ValueText::LineDashDotDot,
                     Stored(settings, &P::GetLineType, &P::SetLineType));
    Menu& widths = subMenu(NameText::LineWidth);
    for (int width = 1; width <= kWidestLine; ++width)
        AddTickedChoice(widths, std::to_wstring(width), Stored(settings, &P::GetLineWidth, &P::SetLineWidth), width);
    AddTickedChoices(subMenu(NameText::LineBrush), ValueText::BrushSolid, ValueText::BrushDiagonalCross,
                     Stored(settings, &P::GetBrushTypeLine, &P::SetBrushTypeLine));
    AddTickedChoices(subMenu(NameText::FillBrush), ValueText::BrushSolid, ValueText::BrushDiagonalCross,
                     Stored(settings, &P::GetBrushTypeFill, &P::SetBrushTypeFill));
    Menu& blinks = subMenu(NameText::BlinkType);
    const MenuValue<int> blink = Stored(settings, &P::GetBlinkType, &P::SetBlinkType);
    AddTickedChoice(blinks, TSTR::Value(ValueText::None), blink, 0);
    AddTickedChoices(blinks, ValueText::BlinkType1, ValueText::BlinkType4, blink, 1);
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowFrame, Option::LightsOffAtStop});
}

Color TMeterShape::StoppedColor(Color lit) const {
    if (!IsOn(Option::LightsOffAtStop)) return lit;
    return MakeLightsOutColor(lit, GetColor(ColorSlot::Background),
                              LowSevenBits(Settings().GetLightsOutColorAdjustment()));
}

void TMeterShape::PaintPicture(ShapeRenderData& data, std::optional<BlinkPhase> phase) const {
    const Property& settings = Settings();
    const auto plain = [&](ColorSlot slot) {
        const Color lit = GetColor(slot);
        if (!phase) return StoppedColor(lit);
        return phase->Blend(IsOn(Option::LightsOffAtStop) ? StoppedColor(lit) : GetColor(ColorSlot::Background), lit);
    };

    Bitmap& picture = data.picture;
    if (settings.HasGradation()) {
        // A gradation blinks toward its stopped colours, never toward the background.
        const BlinkPhase brightness = phase.value_or(BlinkPhase::Off()).AsRising();
        // The brightness counts from the stopped end: a falling step 3 has become a rising step 6,
        // and a stopped player has step 0. With LightsOffAtStop off, StoppedColor returns the lit
        // colour itself, so both ends of the blend are equal and the gradation stays steady.
        const auto [first, passage, last] =
            GradationColors::Of(settings).Mapped([&](Color lit) { return brightness.Blend(StoppedColor(lit), lit); });
        FillGradient3(picture, picture.Bounds(), first, passage, last, settings.GetUsedGradationDir(),
                      settings.GetUsedGradationStep());
    } else {
        picture.FillRect(picture.Bounds(), plain(ColorSlot::GradBegin));
    }
    // With a gradation the stencil holds no area marks, so the Paint colour given here reaches no
    // pixel.
    ApplyStencil(picture, data.stencil, plain(ColorSlot::Paint), GetBackgroundColor());
}

}  // namespace sorvex
