/*
 * Finds face files, turns stored names into listed ones and hands out shared faces. One static
 * state holds the chosen folder, a listing for each kind and weak references to the loaded faces.
 * GetFaceList fills a listing at first need, ValidateFaceName searches it, and its result is a
 * fitting key for AcquireFace. Changing the folder drops the listings but leaves loaded faces
 * alone.
 */
#include "engine/faces/FaceControl.h"

#include <algorithm>
#include <map>
#include <optional>

#include "foundation/texts/Texts.h"
#include "platform/Files.h"
#include "platform/Module.h"

namespace sorvex {
namespace {

// The shorter side of a face must reach minSide and the longer may not pass maxSide. A face name
// left out is an empty view, which means that the kind has no such built-in face.
struct KindTraits {
    const wchar_t* mask;
    int minSide;
    int maxSide;
    std::wstring_view standardFace;
    std::wstring_view classicFace;
};

// The rows stand in the order of FaceKind, because TraitsOf uses the enumerator as the index. A
// new kind needs its row at the same place.
constexpr KindTraits kKinds[] = {
    {L"*.APF", 10, 800, L"RES:APK_DEFAULT", L"RES:APK_CLASSIC"},
    {L"*.DVF", 10, 800, L"RES:DVU_DEFAULT", L"RES:DVU_CLASSIC"},
    {L"*.AVF", 10, 800, L"RES:AVU_DEFAULT", L"RES:AVU_CLASSIC"},
    {L"*.SBF", 1, 100, L"RES:SPB_DEFAULT"},
    {L"*.CTF", 1, 800},
};

const KindTraits& TraitsOf(FaceKind kind) {
    return kKinds[static_cast<int>(kind)];
}

struct State {
    std::wstring folder;
    std::map<FaceKind, CaptionedValues> listings;
    // Weak, so that this map does not keep a face alive after its last holder lets go.
    std::map<std::wstring, std::weak_ptr<TAnimationBmp>> faces;
};

State& TheState() {
    static State state;
    return state;
}

// What follows a "[" is a remark, such as the author's name.
std::wstring CaptionOf(std::wstring_view path) {
    const std::wstring_view name = BaseNameOf(path);
    const auto bracket = name.find(L'[');
    // A name that begins with the bracket is kept whole, since its caption would otherwise be
    // empty.
    return std::wstring(bracket == 0 ? name : name.substr(0, bracket));
}

CaptionedValues ListFaceFiles(const KindTraits& traits) {
    const std::wstring folder = TFaceControl::GetFaceFolder();
    CaptionedValues faces;
    for (const FolderEntry& entry : ListFolder(folder, traits.mask)) {
        if ((entry.attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE)) == 0) continue;
        const std::wstring path = ExpandLongFileName(folder + entry.name);
        if (TFaceControl::IsValidFaceFile(path, traits.minSide, traits.maxSide))
            faces.push_back({CaptionOf(path), path});
    }
    return faces;
}

}  // namespace

CaptionedValues TFaceControl::GetFaceList(FaceKind kind) {
    const KindTraits& traits = TraitsOf(kind);
    CaptionedValues faces;
    const auto addBuiltIn = [&](ValueText caption, std::wstring_view name) {
        if (!name.empty()) faces.push_back({Format(L"<{}>", TSTR::Value(caption)), std::wstring(name)});
    };
    addBuiltIn(ValueText::MeterTypeStandard, traits.standardFace);
    addBuiltIn(ValueText::MeterTypeClassic, traits.classicFace);

    auto& listings = TheState().listings;
    // An empty listing is kept too, so a kind without files does not cause a new search at every
    // call.
    if (!listings.contains(kind)) listings.emplace(kind, ListFaceFiles(traits));
    faces.insert(faces.end(), listings[kind].begin(), listings[kind].end());
    return faces;
}

std::wstring TFaceControl::GetDefaultFaceName(FaceKind kind) {
    return std::wstring(TraitsOf(kind).standardFace);
}

std::wstring TFaceControl::ValidateFaceName(FaceKind kind, const std::wstring& name) {
    const std::wstring longName = ExpandLongFileName(name);
    for (const CaptionedValue& face : GetFaceList(kind)) {
        // Returns the listed spelling, not the one given. AcquireFace compares names exactly, so
        // two spellings of one path would load the face twice.
        if (EqualsIgnoreCase(face.value, longName)) return face.value;
    }
    // Reached when the file is gone or no longer listed, for instance after a change of folder.
    return GetDefaultFaceName(kind);
}

std::shared_ptr<TAnimationBmp> TFaceControl::AcquireFace(const std::wstring& name) {
    auto& faces = TheState().faces;
    // Clearing dead entries first means that an entry found below can be locked, and that emplace
    // is not stopped by an old entry of the same name.
    std::erase_if(faces, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = faces.find(name); found != faces.end()) {
        auto face = found->second.lock();
        // The object is shared, so this resets the colours for its present holders as well.
        face->RestorePalette();
        return face;
    }
    auto face = std::make_shared<TAnimationBmp>(name);
    // Reached only after a successful load; a face that throws leaves no entry behind.
    faces.emplace(name, face);
    return face;
}

bool TFaceControl::IsValidFaceFile(const std::wstring& path, int minSide, int maxSide) {
    return Guard(false, [&] {
        const Size size = MeasureFaceFile(AsBytes(ReadFileBytes(path)));
        // With limits of 10 and 800, a face of 9 by 400 fails on its shorter side and one of 900
        // by 20 on its longer.
        return std::min(size.width, size.height) >= minSide && std::max(size.width, size.height) <= maxSide;
    });
}

std::wstring TFaceControl::GetFaceTextFile(const std::wstring& faceFile) {
    const std::wstring path = Format(L"{}{}.txt", FolderOf(faceFile), BaseNameOf(faceFile));
    return FileExists(path) ? path : std::wstring();
}

std::wstring TFaceControl::GetFaceFolder() {
    // The fallback is worked out anew at each call until a folder is set.
    if (!TheState().folder.empty()) return TheState().folder;
    const std::wstring folder = ModuleFolder() + L"SorvexFaces\\";
    return FolderExists(folder) ? folder : ModuleFolder();
}

// File names are appended without a separator, so the folder must end in a backslash. An empty one
// brings back the search beside the library.
void TFaceControl::SetFaceFolder(const std::wstring& folder) {
    TheState().folder = folder;
    TheState().listings.clear();
}

}  // namespace sorvex
