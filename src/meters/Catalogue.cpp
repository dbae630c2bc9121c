/*
 * Lists every meter kind of the library in one constant table and hands it to the meter factory at
 * start-up. Each row joins a kind's number, names, icon and sizing flags with two functions, one
 * that gets its settings and one that creates the meter. Both are generated from the meter class
 * alone, so a row cannot pair a meter with another kind's settings. StartLibrary starts the
 * foundation first and then passes the table on.
 */
#include "meters/Catalogue.h"

#include <algorithm>

#include "engine/meter/MeterFactory.h"
#include "foundation/Library.h"
#include "foundation/settings/PropertyCache.h"
#include "meters/level/MeterFrequencyGraph.h"
#include "meters/level/MeterPeak.h"
#include "meters/level/MeterPeakVUGraph.h"
#include "meters/level/MeterPianoRollGraph.h"
#include "meters/level/MeterSpectrogram.h"
#include "meters/level/MeterSpectrumScope.h"
#include "meters/level/MeterWaveScope.h"
#include "meters/level/MeterXYScope.h"
#include "meters/level/faces/MeterAnalogPeak.h"
#include "meters/level/faces/MeterAnalogVU.h"
#include "meters/level/faces/MeterDigitalVU.h"
#include "meters/level/faces/MeterSpectrumBar.h"
#include "meters/other/MeterCompressionalScope.h"
#include "meters/other/MeterInfo.h"
#include "meters/other/MeterOtherEffect.h"
#include "meters/other/balance/MeterSpectrumBalance.h"
#include "meters/other/bar/MeterFlexibleBar.h"
#include "meters/other/custom/MeterCustom.h"
#include "meters/other/lyrics/MeterLyrics.h"
#include "meters/other/picture/MeterPicture.h"
#include "meters/other/scales/MeterTimeScale.h"
#include "meters/other/scales/MeterVUBalance.h"
#include "meters/other/scales/MeterVUScale.h"
#include "meters/other/scales/MeterVUTiltScale.h"
#include "meters/other/shape/MeterShape.h"

namespace sorvex {
namespace {

// Builds one row from a meter class, which must name its settings class as Property; that class
// supplies kKindName. The two lambdas capture nothing, which lets the whole row be a compile-time
// constant.
template <class Meter>
constexpr MeterKind Kind(int number, CaptionText caption, const wchar_t* icon, MeterKindFlags flags) {
    using Property = typename Meter::Property;
    // The values are positional, so they must follow the member order of MeterKind. The first
    // function goes through the cache: asking twice for sub-key "0" of one kind gives the same
    // object while someone holds it, and a freshly loaded one after the last holder lets go. The
    // second makes a new meter on each call and moves the setup into it.
    return {
        number,
        Property::kKindName,
        caption,
        icon,
        flags,
        [](const std::wstring& subKey) -> std::shared_ptr<TMeterProperty> { return AcquireProperty<Property>(subKey); },
        [](MeterSetup setup) -> std::unique_ptr<TCustomMeter> { return std::make_unique<Meter>(std::move(setup)); }};
}

constexpr MeterKindFlags kResizable{KindFlag::WidthResizable, KindFlag::HeightResizable};
constexpr MeterKindFlags kFaceSized{KindFlag::ForceResizable};
// Resizable both ways, with NoFixedPreset added.
constexpr MeterKindFlags kUserPresetsOnly = kResizable | MeterKindFlags{KindFlag::NoFixedPreset};

// Rows stand in ascending order of number. The gaps leave room: a kind numbered 145 would go
// between 140 and 150 without renumbering the others.
constexpr MeterKind kKinds[] = {
    Kind<TMeterPeak>(10, CaptionText::Peak, L"ICON_PEAK", kResizable),
    Kind<TMeterAnalogPeak>(20, CaptionText::AnalogPeak, L"ICON_ANALOGPEAK", kFaceSized),
    Kind<TMeterDigitalVU>(30, CaptionText::DigitalVU, L"ICON_VU", kFaceSized),
    Kind<TMeterAnalogVU>(40, CaptionText::AnalogVU, L"ICON_AnalogVU", kFaceSized),
    Kind<TMeterSpectrumBar>(50, CaptionText::SpectrumBar, L"ICON_SPECTRUMBAR",
                            {KindFlag::HeightResizable, KindFlag::ForceResizable}),
    Kind<TMeterWaveScope>(60, CaptionText::WaveScope, L"ICON_WAVESCOPE", kResizable),
    Kind<TMeterSpectrumScope>(70, CaptionText::SpectrumScope, L"ICON_SPECTRUMSCOPE", kResizable),
    Kind<TMeterXYScope>(80, CaptionText::XYScope, L"ICON_XYSCOPE", kResizable),
    Kind<TMeterSpectrumBalance>(90, CaptionText::SpectrumBalance, L"ICON_SPECTRUMBALANCE", kResizable),
    Kind<TMeterCompressionalScope>(100, CaptionText::CompressionalScope, L"ICON_COMPRESSINALSCOPE", kResizable),
    Kind<TMeterSpectrogram>(110, CaptionText::Spectrogram, L"ICON_SPECTROGRAM", kResizable),
    Kind<TMeterPianoRollGraph>(120, CaptionText::PianoRollGraph, L"ICON_PIANOROLLGRAPH", kResizable),
    Kind<TMeterPeakVUGraph>(130, CaptionText::PeakVUGraph, L"ICON_PEAKVUGRAPH", kResizable),
    Kind<TMeterFrequencyGraph>(140, CaptionText::FrequencyGraph, L"ICON_FREQUENCYGRAPH", kResizable),
    Kind<TMeterVUScale>(150, CaptionText::VUScale, L"ICON_VUSCALE", kUserPresetsOnly),
    Kind<TMeterVUBalance>(160, CaptionText::VUBalance, L"ICON_VUBALANCE", kUserPresetsOnly),
    Kind<TMeterVUTileScale>(170, CaptionText::VUTiltScale, L"ICON_VUTILTSCALE", kUserPresetsOnly),
    Kind<TMeterTimeScale>(180, CaptionText::TimeScale, L"ICON_TIMESCALE", kUserPresetsOnly),
    Kind<TMeterFlexibleBar>(200, CaptionText::FlexibleBar, L"ICON_FLEXIBLEBAR", kUserPresetsOnly),
    Kind<TMeterCustom>(300, CaptionText::Custom, L"ICON_CUSTOM", kFaceSized),
    Kind<TMeterLyrics>(310, CaptionText::Lyrics, L"ICON_LYRICS", kResizable),
    Kind<TMeterPicture>(400, CaptionText::Picture, L"ICON_PICTURE", kUserPresetsOnly),
    Kind<TMeterInfo>(500, CaptionText::Info, L"ICON_INFO", kUserPresetsOnly),
    Kind<TMeterOtherEffect>(900, CaptionText::OtherEffect, L"ICON_OTHEREFFECT", kUserPresetsOnly),
    Kind<TMeterShape>(910, CaptionText::Shape, L"ICON_SHAPE", kUserPresetsOnly),
};
// A row out of order stops the build. Equal neighbours count as sorted, so whoever adds a row must
// choose an unused number.
static_assert(std::ranges::is_sorted(kKinds, {}, &MeterKind::number));

}  // namespace

// The span refers to the constant table itself, so it stays valid after the call and callers need
// not copy it.
std::span<const MeterKind> GetMeterKinds() {
    return kKinds;
}

void StartLibrary() {
    StartFoundation();
    TMeterFactory::SetKinds(kKinds);
}

}  // namespace sorvex
