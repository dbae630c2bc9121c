/*
 * Paints the preview panes through a buffer: painting sizes the picture to the window, lets the
 * subclass compose it and then copies it to the canvas. The logo pane centres a bitmap loaded
 * once, at construction. The information pane listens to its settings, and a change only
 * invalidates it, so the work waits for the next paint.
 */
#include "editor/pages/Preview.h"

#include <cstring>

#include "engine/information/StripLayout.h"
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
    // bfOffBits counts from the start of the file, so the header's 14 bytes come off. With 1078,
    // 1064 bytes go into room for 269 DWORDs, or 1076 bytes.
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
    // The destructor unregisters again, so the settings must outlive this pane.
    settings_.AddListener(*this);
}

void TfrPreviewInfo::Compose(Bitmap& picture) {
    // Compared at each paint and not on a change notice, because a reload only invalidates the
    // pane.
    if (information_.GetFormat() != settings_.GetFormat()) information_ = TInformationManager(settings_.GetFormat());
    const std::wstring text = information_.GetPageText();
    const int height = MeasureStrip(picture, settings_, text);
    // A strip of 16 in a picture of 100 begins at 84 unless it is placed at the top.
    const int top = settings_.GetPlacement() == StripPlacement::Top ? 0 : picture.Height() - height;

    picture.FillRect(picture.Bounds(), kBlack);
    const Rect textRect = PaintEmptyStrip(picture, settings_, Rect::At({0, top}, {picture.Width(), height}));
    picture.TextIn(textRect, text, settings_.GetAlignmentFlag() | DT_NOPREFIX);
}

}  // namespace sorvex
