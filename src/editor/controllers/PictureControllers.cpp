// Pictures, and the other visualizations that a meter can show.

#include "editor/controllers/CommonRows.h"
#include "editor/controllers/Controllers.h"
#include "engine/shell/Folders.h"
#include "engine/shell/InstalledEffects.h"
#include "foundation/Library.h"
#include "meters/other/OtherEffectMeterProperty.h"
#include "meters/other/picture/PictureMeterProperty.h"
#include "platform/Files.h"
#include "platform/ui/Toolkit.h"

namespace sorvex {
namespace {

void BrowseForPicture(TValueInfo& row, HWND owner) {
    std::wstring path = row.Value().AsString();
    const bool chosen = ui::IsKeyDown(VK_SHIFT) ? SelectFolder(owner, TSTR::Etc(EtcText::ChoosePictureFolder), {}, path)
                                                : SelectFile(owner, TSTR::Etc(EtcText::ChoosePicture),
                                                             TSTR::Etc(EtcText::PictureFilter), path);
    if (chosen) row.SetValue(path);
}

// Whether the path is a folder or a pattern. The disk, which may be slow, is asked only about a new path.
Gate IsSlideShow(Field file) {
    const auto asked = std::make_shared<std::pair<std::wstring, bool>>();
    return [file, asked](Selection objects) {
        const std::wstring path = file.Merge(objects).AsString();
        if (path != asked->first) *asked = {path, path.starts_with(L'%') || FolderExists(path)};
        return asked->second;
    };
}

void AddPictureRows(const Selected<IPropPicture>& objects, TValueInfoList& grid) {
    using A = IPropPicture;
    const Field file = FIELD(A, PictureFile);
    const auto slideRow = [slideShow = IsSlideShow(file)](NameText caption, TControlData editor, Field field) -> Row {
        return Row(caption, std::move(editor), std::move(field)).Indented().ExtendedOnly().VisibleWhen(slideShow);
    };
    UpDown interval = UpDownIn(CaptionText::Seconds, 0, 600);
    interval.MinText = TSTR::Value(ValueText::None);
    const Rows rows{
        Row(NameText::Picture,
            TEllipsisControlData{.MaxLength = 1024, .ReadOnly = false, .OnEllipsisClick = BrowseForPicture}, file),
        Row(NameText::DisplayType, ChoiceRange(ValueText::PictureCentered, ValueText::PictureCoverRightBottom),
            FIELD(A, PictureDrawType))
            .Indented(),
        slideRow(NameText::SlideInterval, interval, FIELD(A, SlideInterval)),
        slideRow(NameText::SlideOrder, Choices({ValueText::OrderFixed, ValueText::OrderRandom}), FIELD(A, SlideOrder)),
        OpacityRow(FIELD(A, BkGndBlendAlpha)),
        slideRow(NameText::SearchSubFolder, YesNo{}, FIELD(A, SearchSubFolder)),
        Row(NameText::PermitLowQuality, YesNo{}, FIELD(A, PermitLowQuality)).Indented().ExtendedOnly(),
        slideRow(NameText::OmitSmallSize, YesNo{}, FIELD(A, OmitSmallSize)).VisibleWhen(WhenDebugging),
    };
    AddRows(grid, objects, rows);
}

Rows RotationRows(const Field& mode) {
    using A = IPropPictureRevolveInfo;
    using enum ResolveType;
    auto modes = ChoiceRange(ValueText::RotateManually, ValueText::RotateByRemainingTime, {ValueText::None});
    if (DebugMode) modes.Items.push_back(L"情報");
    const TextEdit swing{.MaxLength = 6,
                         .Numerical = true,
                         .MinValue = -36000,
                         .MaxValue = 36000,
                         .Suffix = TSTR::Caption(CaptionText::Degrees)};
    const auto limit0VU = [](const Variant& entry) { return EnsureRangeFloat(entry.AsFloat(), kLowest0VU, 0); };
    return {
        Header(CaptionText::PictureRotation),
        Row(NameText::RotationMode, modes, mode),
        Row(NameText::RotationBegin, UpDownIn(CaptionText::Degrees, -360, 360), FIELD(A, BeginCorner))
            .EnabledWhen(Is(mode, Manual, Peak, VU, Frequency, ElapsedTime, RemainingTime, Information)),
        Row(NameText::RotationRange, swing, FIELD(A, SwingCorner))
            .EnabledWhen(Is(mode, Peak, VU, Frequency, ElapsedTime, RemainingTime, Information)),
        SensitivityRow(FIELD(A, VUSensitivity)).EnabledWhen(Is(mode, VU)),
        ZeroVURow(FIELD(A, DBFSAt0VU)).Corrected(limit0VU).EnabledWhen(Is(mode, VU)),
        FrequencyRow(TSTR::Name(NameText::Frequency), FIELD(A, Frequency), HertzUnits::Fixed)
            .EnabledWhen(Is(mode, Frequency)),
        Row(NameText::Channel, Choices({ValueText::ChannelLeft, ValueText::ChannelRight, ValueText::ChannelCombined}),
            FIELD(A, Channel))
            .EnabledWhen(Is(mode, Peak, VU, Frequency)),
    };
}

Rows RotationByInformationRows(const Gate& inUse) {
    using A = IPropPictureRevolveInfo;
    const TextEdit number{.MaxLength = 11, .Numerical = true, .MaxValue = 999'999'999};
    return {
        Row(L"情報文字列", TextEdit{.MaxLength = 128}, FIELD(A, InfoString)).EnabledWhen(inUse),
        Row(L"範囲開始値", number, FIELD(A, InfoValueRangeBegin)).EnabledWhen(inUse),
        Row(L"範囲終了値", number, FIELD(A, InfoValueRangeEnd)).EnabledWhen(inUse),
    };
}

void AddRotationRows(const Selected<IPropPictureRevolveInfo>& objects, TValueInfoList& grid) {
    const Field mode = FIELD(IPropPictureRevolveInfo, ResolveType);
    AddRows(grid, objects, RotationRows(mode));
    if (DebugMode) AddRows(grid, objects, RotationByInformationRows(Is(mode, ResolveType::Information)));
}

TDropDownControlData PresetsOf(const TValueInfo& effect) {
    return {.Items = ListEffectPresets(effect.Value().AsString())};
}

void AddEffectRows(const Selected<IPropOtherEffect>& objects, TValueInfoList& grid) {
    using A = IPropOtherEffect;
    const auto effects = TDropDownControlData::Storing(ListInstalledEffects());
    TValueInfo& effect = Row(NameText::Effect, effects, FIELD(A, VizEffectCLSID)).AddTo(grid, objects).info;
    TValueInfo& preset =
        Row(NameText::Preset, PresetsOf(effect), FIELD(A, VizEffectPreset)).Indented().AddTo(grid, objects).info;
    AfterChange(effect, [&preset, &grid](TValueInfo& chosen) {
        grid.Update([&] {
            preset.Data<TDropDownControlData>() = PresetsOf(chosen);
            preset.SetValue(0);
        });
    });
}

}  // namespace

ControllerList PictureControllers() {
    return {
        RowController<IPropOtherEffect>(3, AddEffectRows),
        RowController<IPropPicture>(620, AddPictureRows),
        Table(625, Row(NameText::PrecedenceFile, TextEdit{}, FIELD(IPropPrecedencePicture, PrecedenceFile)),
              WhenExtended),
        RowController<IPropPictureRevolveInfo>(991, AddRotationRows),
    };
}

}  // namespace sorvex
