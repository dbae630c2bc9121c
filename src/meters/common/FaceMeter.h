#pragma once

#include <memory>
#include <string>

#include "engine/faces/FaceControl.h"
#include "foundation/SorvexInformation.h"
#include "meters/common/StandardMeter.h"

namespace sorvex {

// The largest size of the face's shape inside `room`, but no smaller than `min`.
Size FitFace(Size face, Size room, Size min);

// Dragging one edge lets the other axis follow, so that the face keeps its shape.
class FaceDisplayPosition final : public TMeterDisplayPosition {
public:
    using TMeterDisplayPosition::TMeterDisplayPosition;

    void MoveEdge(Edge edge, int position) override;
};

// A meter that has the size of its face, or less while the preset forces resizing. Others may share the face,
// so every entry that depends on the meter must be written in every frame.
template <class PropertyClass, class RenderData>
class FaceMeter : public StandardMeter<PropertyClass, RenderData> {
public:
    Size GetMinSizeWithFrame() const final { return GetMinSize().Inflated(this->GetFrameMargin()); }
    Size GetMaxSizeWithFrame() const final { return GetMaxSize().Inflated(this->GetFrameMargin()); }
    Size AdjustSize(Size requested) const final {
        if (!ForceResizing || !face_) return requested;
        const int margin = this->GetFrameMargin();
        return FitFace(face_->Extent(), requested.Inflated(-margin), GetMinSize()).Inflated(margin);
    }

protected:
    struct FaceRules {
        const wchar_t* sizeName;  // of the shared value that tells the face's size; "{}" is the set's name
        Size smallest{10, 10};
        Size withoutFace{10, 10};
        bool reportsErrors = false;
    };

    FaceMeter(MeterSetup setup, const FaceRules& rules)
        : StandardMeter<PropertyClass, RenderData>(std::move(setup)), rules_(rules) {}

    // Takes the place of ApplyProperty. Neither it nor the drawing runs without a face.
    virtual void ApplyFace() = 0;
    void LayOutChannel(const Channel&, RenderData&) override {}

    bool HasFace() const { return face_ != nullptr; }
    TAnimationBmp& Face() const { return *face_; }
    std::wstring SizeValueName() const { return Format(rules_.sizeName, this->Settings().GetName()); }

    // Draws the face in its present colours, and has `overlay` draw on it at the face's own scale.
    void PaintFace(const Channel& channel, std::invocable<const Channel&> auto overlay) {
        if (!ForceResizing || channel.rect.Extent() == face_->Extent()) {
            face_->Draw(channel.canvas, channel.rect.TopLeft());
            return overlay(channel);
        }
        face_->Render(unscaled_);
        overlay(Channel{unscaled_, unscaled_.Bounds(), Region(), channel.index});
        channel.canvas.Stretch(channel.rect, unscaled_, unscaled_.Bounds(), HALFTONE);
    }
    void PaintFace(const Channel& channel) {
        PaintFace(channel, [](const Channel&) {});
    }

private:
    void ApplyProperty() final {
        const std::wstring& name = this->Settings().GetFace();
        if (!face_ || face_->Name() != name) ChangeFace(name);
        if (!face_) return;
        face_->RestorePalette();
        ApplyFace();
        TSorvexInformation::SetSharedValue(SizeValueName(), Format(L"{}x{}", face_->Width(), face_->Height()));
    }

    void ChangeFace(const std::wstring& name) {
        face_.reset();
        if (name.empty()) return;
        Attempt([&] { face_ = TFaceControl::AcquireFace(name); },
                [this](const std::wstring& message) {
                    if (rules_.reportsErrors) TSorvexInformation::ReportError(message);
                });
    }

    void DrawPosition(const Channel& channel, const TLevels& levels) final {
        if (face_) StandardMeter<PropertyClass, RenderData>::DrawPosition(channel, levels);
    }

    Size GetMinSize() const final { return face_ && ForceResizing ? rules_.smallest : GetMaxSize(); }
    Size GetMaxSize() const final { return face_ ? face_->Extent() : rules_.withoutFace; }
    FrameOption GetFrameOption() const final { return FrameOption::Tight; }
    std::unique_ptr<TMeterDisplayPosition> CreateDisplayPosition() const final {
        return std::make_unique<FaceDisplayPosition>(*this);
    }

    FaceRules rules_;
    std::shared_ptr<TAnimationBmp> face_;
    Bitmap unscaled_;
};

}  // namespace sorvex
