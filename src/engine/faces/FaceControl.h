#pragma once

#include <memory>
#include <string>

#include "engine/faces/AnimationBmp.h"
#include "platform/Text.h"

namespace sorvex {

enum class FaceKind : std::uint8_t { AnalogPeak, DigitalVU, AnalogVU, SpectrumBar, Custom };

// Lists the faces of each kind, resolves stored face names, and shares loaded faces between meters.
class TFaceControl {
public:
    // Caption and face name of the built-in faces, then of the files. The folder is read once for each kind.
    static CaptionedValues GetFaceList(FaceKind kind);
    // Empty for the custom kind, which has no built-in face.
    static std::wstring GetDefaultFaceName(FaceKind kind);
    // The name as it is listed, or else the kind's default.
    static std::wstring ValidateFaceName(FaceKind kind, const std::wstring& name);

    // The face lives while anyone holds it, and has its own colours again after every acquisition.
    // Both throw an Error when it cannot be loaded.
    static std::shared_ptr<TAnimationBmp> AcquireFace(const std::wstring& name);
    static TAnimationBmp LoadPrivateFace(const std::wstring& name) { return TAnimationBmp(name); }

    static bool IsValidFaceFile(const std::wstring& path, int minSide, int maxSide);
    // The description that lies beside a face file; empty when there is none.
    static std::wstring GetFaceTextFile(const std::wstring& faceFile);

    // "SorvexFaces" beside the library, or else the library's folder. Ends in a backslash.
    static std::wstring GetFaceFolder();
    // Lists another folder from now on.
    static void SetFaceFolder(const std::wstring& folder);
};

}  // namespace sorvex
