#pragma once

// The settings of the kinds that draw on a face.

#include <string>

#include "engine/faces/FaceControl.h"
#include "foundation/aspects/ColorAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

// The palette entry whose 24 bits tell what a face provides and what it rules out.
inline constexpr int kFunctionMaskEntry = 255;

class IPropFaceFile : public virtual Aspect {
public:
    FaceKind GetFaceKind() const { return kind_; }
    const std::wstring& GetFace() const { return *face_; }
    void SetFace(const std::wstring& name) {
        if (!face_.Store(name)) return;
        FaceChosen();
        Changed();
    }

protected:
    IPropFaceFile(FaceKind kind, const wchar_t* valueName)
        : kind_(kind), face_(*this, valueName, TFaceControl::GetDefaultFaceName(kind)) {}

    // For LoadValues: a face that is no longer listed gives way to the default.
    void ValidateLoadedFace() {
        face_.Store(TFaceControl::ValidateFaceName(kind_, *face_));
        FaceChosen();
    }
    virtual void FaceChosen() {}

private:
    FaceKind kind_;
    Setting<std::wstring> face_;
};

// The face of one kind; the editor tells by the kind which list of faces to offer.
template <FaceKind kKind>
class IPropFaceFileOf : public IPropFaceFile {
protected:
    explicit IPropFaceFileOf(const wchar_t* valueName = L"Face") : IPropFaceFile(kKind, valueName) {}
};
using IPropSpectrumBarFaceFile = IPropFaceFileOf<FaceKind::SpectrumBar>;

// Settings that follow their face. `Traits` is what they read from it; a face that cannot be loaded changes nothing.
template <FaceKind kKind, class Traits>
class FaceMeterProperty : public THasBoolValueMeterProperty,
                          public IPropFaceFileOf<kKind>,
                          public IPropLightsOutColorAdjustment {
public:
    void Assign(const TCustomProperty& source) override {
        if (const auto* same = dynamic_cast<const FaceMeterProperty*>(&source)) traits_ = same->traits_;
        THasBoolValueMeterProperty::Assign(source);
    }

protected:
    FaceMeterProperty(const wchar_t* className, const wchar_t* kindName, ColorSlotList colors)
        : THasBoolValueMeterProperty(
              {className, kindName, std::move(colors), {Option::ChangeBG2PBG, Option::ShowFrame}}) {}

    const Traits& FaceTraits() const { return traits_; }
    virtual Traits ReadFaceTraits(const Palette& palette) const = 0;
    // Gives way in the settings that the face rules out.
    virtual void ApplyFaceRules() = 0;

private:
    void LoadValues(TRegistryEx& registry) final {
        THasBoolValueMeterProperty::LoadValues(registry);
        this->ValidateLoadedFace();
    }

    void FaceChosen() final {
        const std::wstring& name = this->GetFace();
        const auto read = [&] { traits_ = ReadFaceTraits(TFaceControl::LoadPrivateFace(name).SavedPalette()); };
        if (!name.empty() && Attempt(read)) ApplyFaceRules();
    }

    Traits traits_{};
};

}  // namespace sorvex
