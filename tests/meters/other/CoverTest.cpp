/*
 * Checks how ReadEmbeddedCover gets a picture out of a media file's attributes, using a metadata
 * editor that lives in memory. The test fills the editor's attribute list, and the reader opens
 * it, counts and fetches attributes and closes it again. PictureValue builds the binary attribute
 * that carries the picture's length and address. An unusable first picture has to give an empty
 * cover, not the next picture.
 */
#include "meters/other/picture/Cover.h"

#include <cstring>

#include "platform/Com.h"
#include "support/Support.h"

// It needs the COM headers before it.
#include <wmsdkidl.h>

namespace sorvex::test {
namespace {

// A metadata editor over a list of attributes.
class StandInEditor final : public ComObject<IWMMetadataEditor, IWMHeaderInfo3> {
public:
    std::vector<std::pair<std::wstring, std::string>> attributes;
    int closings = 0;

    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        // IWMHeaderInfo3 is the one interface handed out here by its id; for other ids Answer
        // receives a null pointer.
        return Answer(id == __uuidof(IWMHeaderInfo3) ? static_cast<IWMHeaderInfo3*>(this) : nullptr, result);
    }
    STDMETHODIMP Open(const WCHAR* path) override { return std::wstring_view(path) == L"曲.wma" ? S_OK : E_FAIL; }
    STDMETHODIMP Close() override { return ++closings, S_OK; }
    STDMETHODIMP GetAttributeCountEx(WORD stream, WORD* count) override {
        // Only stream number 0xFFFF reports the list; a reader that asks for another stream finds
        // no attributes.
        return *count = stream == 0xFFFF ? static_cast<WORD>(attributes.size()) : 0, S_OK;
    }
    STDMETHODIMP GetAttributeByIndexEx(WORD, WORD index, LPWSTR name, WORD* capacity, WMT_ATTR_DATATYPE*, WORD*,
                                       BYTE* value, DWORD* length) override {
        const auto& [key, bytes] = attributes.at(index);
        // The name needs room for its terminator, hence >=: a name of 300 characters needs a
        // capacity of 301. A null value asks for the sizes only, so its length is not checked
        // then.
        if (key.size() >= *capacity || (value && bytes.size() > *length)) return E_FAIL;
        std::copy_n(key.c_str(), key.size() + 1, name);
        if (value) std::ranges::copy(bytes, value);
        *capacity = static_cast<WORD>(key.size() + 1);
        *length = static_cast<DWORD>(bytes.size());
        return S_OK;
    }

// The interfaces are abstract, so the class can be created only when each of their methods has a
// body.
#define UNUSED(method, ...)                     \
    STDMETHODIMP method(__VA_ARGS__) override { \
        return E_NOTIMPL;                       \
    }
    UNUSED(Flush)
    UNUSED(GetAttributeCount, WORD, WORD*)
    UNUSED(GetAttributeByIndex, WORD, WORD*, WCHAR*, WORD*, WMT_ATTR_DATATYPE*, BYTE*, WORD*)
    UNUSED(GetAttributeByName, WORD*, LPCWSTR, WMT_ATTR_DATATYPE*, BYTE*, WORD*)
    UNUSED(SetAttribute, WORD, LPCWSTR, WMT_ATTR_DATATYPE, const BYTE*, WORD)
    UNUSED(GetMarkerCount, WORD*)
    UNUSED(GetMarker, WORD, WCHAR*, WORD*, QWORD*)
    UNUSED(AddMarker, LPCWSTR_WMSDK_TYPE_SAFE, QWORD)
    UNUSED(RemoveMarker, WORD)
    UNUSED(GetScriptCount, WORD*)
    UNUSED(GetScript, WORD, WCHAR*, WORD*, WCHAR*, WORD*, QWORD*)
    UNUSED(AddScript, LPCWSTR_WMSDK_TYPE_SAFE, LPCWSTR_WMSDK_TYPE_SAFE, QWORD)
    UNUSED(RemoveScript, WORD)
    UNUSED(GetCodecInfoCount, DWORD*)
    UNUSED(GetCodecInfo, DWORD, WORD*, WCHAR*, WORD*, WCHAR*, WMT_CODEC_INFO_TYPE*, WORD*, BYTE*)
    UNUSED(GetAttributeIndices, WORD, LPCWSTR, WORD*, WORD*, WORD*)
    UNUSED(ModifyAttribute, WORD, WORD, WMT_ATTR_DATATYPE, WORD, const BYTE*, DWORD)
    UNUSED(AddAttribute, WORD, LPCWSTR, WORD*, WMT_ATTR_DATATYPE, WORD, const BYTE*, DWORD)
    UNUSED(DeleteAttribute, WORD, WORD)
    UNUSED(AddCodecInfo, LPCWSTR_WMSDK_TYPE_SAFE, LPCWSTR_WMSDK_TYPE_SAFE, WMT_CODEC_INFO_TYPE, WORD, BYTE*)
#undef UNUSED
};

std::string PictureValue(const char* data, DWORD length) {
    // Two pointers and one byte precede the length without padding: 8 + 8 + 1 = 17, or 4 + 4 + 1 =
    // 9 with 32-bit pointers.
    constexpr std::size_t kLengthAt = sizeof(void*) == 8 ? 17 : 9;
    std::string value(kLengthAt + 4 + sizeof data, '\0');
    // The fields are unaligned, so they are copied as bytes.
    std::memcpy(&value[kLengthAt], &length, 4);
    // Stores the address, not the picture, so data must outlive the value. The string literals
    // used here do.
    std::memcpy(&value[kLengthAt + 4], &data, sizeof data);
    return value;
}

TEST(EmbeddedCover, IsTheFirstPictureAttributeIfThatIsSound) {
    const std::string sound = PictureValue("picture", 7);
    // Besides the sound value there are a file that does not open, a value one byte short and a
    // null address with a length of 7.
    const struct {
        const wchar_t* path;
        std::string value;
        const char* cover;
    } cases[] = {
        {L"曲.wma", sound, "picture"},
        {L"missing.wma", sound, ""},
        {L"曲.wma", sound.substr(0, sound.size() - 1), ""},
        {L"曲.wma", PictureValue(nullptr, 7), ""},
    };
    for (const auto& c : cases) {
        // A new editor for each case starts closings at zero.
        const auto editor = MakeComObject<StandInEditor>();
        editor->attributes = {{L"Title", "x"},
                              {std::wstring(300, L'x'), "x"},
                              {L"WM/Picture", c.value},
                              {L"WM/Picture", PictureValue("second", 6)}};
        EXPECT_EQ(ReadEmbeddedCover(*editor.Get(), c.path), c.cover);
        // Exactly one Close is expected, even where Open has failed.
        EXPECT_EQ(editor->closings, 1);
    }
}

}  // namespace
}  // namespace sorvex::test
