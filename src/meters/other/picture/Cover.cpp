/*
 * Finds the cover of a media file, first inside the file and then among image files beside it.
 * LoadCover gets the embedded bytes through the Windows Media metadata editor, which is loaded at
 * run time; the attributes are searched for a picture and its bytes are copied out. An empty
 * string means "no picture" all along that path, and the empty image it leads to sends LoadCover
 * on to the named files.
 */
#include "meters/other/picture/Cover.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/Com.h"
#include "platform/Files.h"
#include "platform/Text.h"

// It needs the COM headers before it.
#include <wmsdkidl.h>

namespace sorvex {
namespace {

constexpr WORD kAllStreams = 0xFFFF;

// The value of "WM/Picture". Its pointers lead into the bytes that follow it.
struct [[gnu::packed, gnu::gcc_struct]] PictureAttribute {
    const wchar_t* mimeType;
    BYTE pictureType;
    const wchar_t* description;
    DWORD dataLength;
    const char* data;
};
// PictureBytes copies raw bytes over this struct, so its layout must have no padding after
// pictureType. With pointers of 8 bytes, dataLength lies at 17 and the whole takes 29 bytes.
static_assert(offsetof(PictureAttribute, dataLength) == 2 * sizeof(void*) + 1);
static_assert(sizeof(PictureAttribute) == 3 * sizeof(void*) + 5);

// The data pointer leads into the buffer of `value`, which must therefore still be alive here; the
// returned string is a copy. A value too short for the struct, or a null pointer, gives no bytes.
std::string PictureBytes(const std::vector<BYTE>& value) {
    PictureAttribute picture;
    if (value.size() < sizeof picture) return {};
    std::memcpy(&picture, value.data(), sizeof picture);
    return picture.data ? std::string(picture.data, std::size_t{picture.dataLength}) : std::string();
}

std::string FindPicture(IWMHeaderInfo3& header) {
    WORD count = 0;
    if (FAILED(header.GetAttributeCountEx(kAllStreams, &count))) return {};
    for (WORD index = 0; index < count; ++index) {
        std::array<wchar_t, 256> name{};
        DWORD length = 0;
        const auto read = [&](BYTE* value) {
            // Set anew for each read, because the call overwrites it with the length of the name.
            WORD capacity = name.size();
            WMT_ATTR_DATATYPE type;
            WORD language;
            return SUCCEEDED(header.GetAttributeByIndexEx(kAllStreams, index, name.data(), &capacity, &type, &language,
                                                          value, &length));
        };
        // The first read passes no buffer and yields the name and the value's length; the second
        // fills a buffer of that length. The first match ends the search, even if its second read
        // fails.
        if (!read(nullptr) || std::wstring_view(name.data()) != L"WM/Picture") continue;
        std::vector<BYTE> value(length);
        return read(value.data()) ? PictureBytes(value) : std::string();
    }
    return {};
}

// The metadata editor is no part of some editions of Windows.
std::string ReadWithSystemEditor(const std::wstring& mediaPath) {
    std::array<wchar_t, MAX_PATH> system{};
    GetSystemDirectoryW(system.data(), system.size());
    const UniqueLibrary library(LoadLibraryW(Format(L"{}\\wmvcore.dll", system.data()).c_str()));
    const auto create = library ? FindExport<decltype(WMCreateEditor)>(library.get(), "WMCreateEditor") : nullptr;
    // Declared after `library`, so the editor is released before its DLL is unloaded.
    ComPtr<IWMMetadataEditor> editor;
    return create && SUCCEEDED(create(&editor)) && editor ? ReadEmbeddedCover(*editor.Get(), mediaPath) : std::string();
}

}  // namespace

std::string ReadEmbeddedCover(IWMMetadataEditor& editor, const std::wstring& mediaPath) {
    // Declared before `header`, so the header is released before the editor closes. It also runs
    // when opening fails.
    const ScopeExit close([&editor] { editor.Close(); });
    ComPtr<IWMHeaderInfo3> header;
    if (FAILED(editor.Open(mediaPath.c_str())) || FAILED(editor.QueryInterface(IID_PPV_ARGS(header.GetAddressOf()))))
        return {};
    return FindPicture(*header.Get());
}

std::optional<Image> LoadCover(const std::wstring& mediaPath, const std::wstring& names) {
    const std::wstring folder(FolderOf(mediaPath));
    if (folder.empty()) return std::nullopt;
    const Image embedded = Guard(Image(), [&] { return Image::FromBytes(ReadWithSystemEditor(mediaPath)); });
    if (!embedded.IsEmpty()) return embedded;

    for (const std::wstring& name : SplitCommaText(names, L';')) {
        // For "song.wma", the name "%.jpg" becomes "song.jpg" in the same folder. The first name
        // that exists decides, and later ones are not tried.
        const std::wstring path = folder + ReplaceAll(name, L"%", BaseNameOf(mediaPath));
        if (FileExists(path)) return Image::FromFile(path);
    }
    return std::nullopt;
}

}  // namespace sorvex
