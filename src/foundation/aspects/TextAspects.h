/*
 * Supplies the text options of a settings class: bitmap font size, font, alignments and format
 * string. FontSettings combines name, size and style into one Font, and IPropFont only fixes its
 * defaults. The alignment classes leave the default to the derived class; their flag getters first
 * replace an unknown stored value by that default and then translate the result for Windows text
 * drawing.
 */
#pragma once

// Aspects of the texts that meters and the information strip draw.

#include <cstdint>
#include <string>

#include "foundation/Numbers.h"
#include "foundation/settings/Setting.h"
#include "platform/Canvas.h"

namespace sorvex {

// The two sizes of the built-in bitmap font.
enum class BitmapFontSize : std::uint8_t { Small, Large };

class IPropInplantFont : public virtual Aspect {
public:
    BitmapFontSize GetInplantFontType() const { return *inplantFontType_; }
    void SetInplantFontType(BitmapFontSize size) { inplantFontType_.Set(size); }

private:
    Setting<BitmapFontSize> inplantFontType_{*this, L"InplantFontType", BitmapFontSize::Small};
};

// What the font aspects have in common. It is no aspect itself.
class FontSettings : public virtual Aspect {
public:
    const std::wstring& GetFontName() const { return *fontName_; }
    void SetFontName(const std::wstring& name) { fontName_.Set(name); }
    FontStyles GetFontStyle() const { return *fontStyle_; }
    void SetFontStyle(FontStyles style) { fontStyle_.Set(style); }
    // In points.
    std::uint8_t GetFontSize() const { return *fontSize_; }
    void SetFontSize(std::uint8_t size) { fontSize_.Set(size); }

    // Built anew from the three settings at each call, so callers ask again after a change.
    Font GetFont() const { return {*fontName_, *fontSize_, *fontStyle_}; }

protected:
    FontSettings(const wchar_t* defaultName, std::uint8_t defaultSize)
        : fontName_(*this, L"FontName", defaultName), fontSize_(*this, L"FontSize", defaultSize) {}

private:
    Setting<std::wstring> fontName_;
    Setting<std::uint8_t> fontSize_;
    // Starts without any style, whatever name and size the derived class passes.
    Setting<FontStyles, BinarySetFormat> fontStyle_{*this, L"FontStyle", {}};
};

class IPropFont : public FontSettings {
protected:
    IPropFont() : FontSettings(kDefaultFontName, 9) {}
};

// GetAlignmentFlag passes Right as the last known value, so an enumerator added behind it has to
// take its place there.
enum class TextAlignment : std::uint8_t { Center, Left, Right };
enum class VerticalAlignment : std::uint8_t { Center, Top, Bottom };

// As DT_ flags.
constexpr UINT AlignmentFlag(TextAlignment alignment) {
    // Whatever is neither Center nor Left comes out as DT_RIGHT, so unknown values must be
    // replaced before the call.
    return alignment == TextAlignment::Center ? DT_CENTER : alignment == TextAlignment::Left ? DT_LEFT : DT_RIGHT;
}
constexpr UINT AlignmentFlag(VerticalAlignment alignment) {
    // DT_TOP, like DT_LEFT, is 0 and cannot be tested for with a mask. DrawText heeds DT_VCENTER
    // and DT_BOTTOM only together with DT_SINGLELINE.
    return alignment == VerticalAlignment::Center ? DT_VCENTER
           : alignment == VerticalAlignment::Top  ? DT_TOP
                                                  : DT_BOTTOM;
}

class IPropStringAlignment : public virtual Aspect {
public:
    // Returns the stored value unchecked; code that draws takes GetAlignmentFlag.
    TextAlignment GetAlignment() const { return *alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_.Set(alignment); }

    // As a DT_ flag; an unknown alignment counts as the default.
    UINT GetAlignmentFlag() const {
        // With Left as default, a stored 7 gives DT_LEFT; without KnownOr it would fall through to
        // DT_RIGHT.
        return AlignmentFlag(KnownOr(*alignment_, TextAlignment::Right, alignment_.Default()));
    }

protected:
    // The default has to be a known enumerator, as it is what unknown values fall back to.
    explicit IPropStringAlignment(TextAlignment defaultAlignment) : alignment_(*this, L"Alignment", defaultAlignment) {}

private:
    Setting<TextAlignment> alignment_;
};

class IPropStringVertAlignment : public virtual Aspect {
public:
    VerticalAlignment GetAlignmentVert() const { return *alignmentVert_; }
    void SetAlignmentVert(VerticalAlignment alignment) { alignmentVert_.Set(alignment); }

    // As a DT_ flag; an unknown alignment counts as the default.
    UINT GetAlignmentVertFlag() const {
        return AlignmentFlag(KnownOr(*alignmentVert_, VerticalAlignment::Bottom, alignmentVert_.Default()));
    }

protected:
    explicit IPropStringVertAlignment(VerticalAlignment defaultAlignment)
        : alignmentVert_(*this, L"Alignment Vert", defaultAlignment) {}

private:
    Setting<VerticalAlignment> alignmentVert_;
};

class IPropInformationStringFormat : public virtual Aspect {
public:
    const std::wstring& GetFormat() const { return *format_; }
    void SetFormat(const std::wstring& format) { format_.Set(format); }

private:
    Setting<std::wstring, MultiLineFormat> format_{*this, L"Format", {}};
};

}  // namespace sorvex
