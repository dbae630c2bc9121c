// The settings that hold for all presets.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

using A = IPropWholeProps;

Row ResponseRow(VUSensitivity sensitivity) {
    const std::wstring caption =
        Format(L"{} [{}={}]", TSTR::Name(NameText::VUResponseSpeed), TSTR::Name(NameText::VUSensitivity),
               TSTR::Value(TextAfter(ValueText::SensitivityHigh, sensitivity)));
    return Row(caption, UpDownIn(CaptionText::Milliseconds, 50, 700, 50), FIELD(A, VUResponseSpeed, sensitivity))
        .ExtendedOnly();
}

Row MarginRow(NameText caption, Edge edge) {
    return Row(caption, UpDown{0, 200}, FIELD(A, Margin, edge)).Indented().EnabledWhen(Is(FIELD(A, UseMargin), true));
}

Rows GlobalRows() {
    const Field playControl = FIELD(A, UsePlayControl);
    const TTrackBarControlData shading{.MaxValue = 10, .MinText = TSTR::Value(ValueText::None)};
    return {
        ResponseRow(VUSensitivity::High),
        ResponseRow(VUSensitivity::Normal),
        ResponseRow(VUSensitivity::Low),
        Row(NameText::UseMargin, YesNo{}, FIELD(A, UseMargin)),
        MarginRow(NameText::MarginLeft, Edge::Left),
        MarginRow(NameText::MarginTop, Edge::Top),
        MarginRow(NameText::MarginRight, Edge::Right),
        MarginRow(NameText::MarginBottom, Edge::Bottom),
        Row(CaptionText::InformationStrip, YesNo{}, FIELD(A, ShowInformation)),
        Row(NameText::UsePlayControl, YesNo{}, playControl),
        Row(NameText::IconPosition, ChoiceRange(ValueText::IconsTopLeft, ValueText::IconsMiddleRight),
            FIELD(A, ControlIconAround))
            .Indented()
            .EnabledWhen(Is(playControl, true)),
        Row(NameText::IntroPlay, UpDownIn(CaptionText::Seconds, 1, 300), FIELD(A, IntroPlay)).ExtendedOnly(),
        Row(NameText::SkipSeconds, UpDownIn(CaptionText::Seconds, 1, 60), FIELD(A, SecondForSkip)).ExtendedOnly(),
        Row(L"シェーディング", shading, FIELD(A, ShadingLevel)).VisibleWhen(WhenDebugging),
        Row(L"背景回転", YesNo{}, FIELD(A, TiltPresetBkGnd)).VisibleWhen([](Selection) { return false; }),
    };
}

}  // namespace

ControllerList GlobalControllers() {
    return {Table(0, GlobalRows())};
}

}  // namespace sorvex
