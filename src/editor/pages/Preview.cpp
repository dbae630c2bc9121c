#include "editor/pages/Preview.h"

#include "engine/drawing/Frame.h"
#include "engine/presets/PresetProperty.h"
#include "platform/Module.h"

namespace sorvex {
namespace {

// An RCDATA resource that holds a bitmap file with a palette.
Bitmap LoadLogo() {
    const auto file = LoadResourceBytes(L"LOGO");
    BITMAPFILEHEADER header;
    std::memcpy(&header, file.data(), sizeof header);
    // The description follows a header of 14 bytes, and so is not aligned where it lies.
    std::vector<DWORD> description(header.bfOffBits / sizeof(DWORD));
    std::memcpy(description.data(), file.data() + sizeof header, header.bfOffBits - sizeof header);
    const auto& info = *reinterpret_cast<const BITMAPINFO*>(description.data());

    Bitmap logo({static_cast<int>(info.bmiHeader.biWidth), static_cast<int>(info.bmiHeader.biHeight)});
    SetDIBitsToDevice(logo.Handle(), 0, 0, logo.Width(), logo.Height(), 0, 0, 0, logo.Height(),
                      file.data() + header.bfOffBits, &info, DIB_RGB_COLORS);
    return logo;
}

}  // namespace

Bitmap& TfrPreviewBase::Picture() {
    picture_.SetSize(ClientRect().Extent());
    return picture_;
}

void TfrPreviewBase::Paint(Canvas& canvas) {
    Compose(Picture());
    canvas.Copy({}, picture_, picture_.Bounds());
}

void ResetPreviewGlobals() {
    TUserPresetProperty().PublishAppearance();
}

TfrLogo::TfrLogo(ui::Window& parent) : TfrPreviewBase(parent), logo_(LoadLogo()) {}

void TfrLogo::Compose(Bitmap& picture) {
    picture.FillRect(picture.Bounds(), kBlack);
    picture.Copy(ui::CenteredIn(picture.Bounds(), logo_.Extent()).TopLeft(), logo_, logo_.Bounds());
}

TfrPreviewInfo::TfrPreviewInfo(ui::Window& parent, TInformationProperty& settings)
    : TfrPreviewBase(parent), settings_(settings) {
    settings_.AddListener(*this);
}

void TfrPreviewInfo::Compose(Bitmap& picture) {
    constexpr int kPadding = 2;
    if (information_.GetFormat() != settings_.GetFormat()) information_ = TInformationManager(settings_.GetFormat());
    const std::wstring text = settings_.GetFormat().empty() ? L" " : information_.GetPageText();
    const UINT flags = settings_.GetAlignmentFlag() | DT_NOPREFIX;
    const bool framed = settings_.GetBoolValue(Option::ShowFrame);
    const Color background = settings_.GetColor(ColorSlot::Background);

    picture.SetFont({settings_.GetFontName(), settings_.GetFontSize(), settings_.GetFontStyle()});
    const int height = picture.TextBounds({}, text, flags).Height() + 2 * (kPadding + (framed ? FrameInset() : 0));
    const int top = settings_.GetPlacement() == StripPlacement::Top ? 0 : picture.Height() - height;
    Rect strip = Rect::At({0, top}, {picture.Width(), height});

    picture.FillRect(picture.Bounds(), kBlack);
    picture.FillRect(strip, background);
    if (framed) strip = DrawFrame(picture, strip, background, FrameOption::Roomy);
    picture.SetBrushColor(background);
    picture.SetTextColor(settings_.GetColor(ColorSlot::Foreground));
    picture.TextIn(ui::Narrowed(strip, picture.TextExtent(L"W").width / 2, kPadding), text, flags);
}

}  // namespace sorvex
