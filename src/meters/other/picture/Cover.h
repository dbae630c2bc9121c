#pragma once

// The picture that belongs to the playing media.

#include <optional>
#include <string>

#include "platform/Image.h"

struct IWMMetadataEditor;

namespace sorvex {

// The bytes of the file's first "WM/Picture"; none if it has no such attribute or cannot be read.
std::string ReadEmbeddedCover(IWMMetadataEditor& editor, const std::wstring& mediaPath);

// The embedded cover, or else the first of the named files that lies beside the media.
// The names are those of IPropPrecedencePicture.
std::optional<Image> LoadCover(const std::wstring& mediaPath, const std::wstring& names);

}  // namespace sorvex
