/*
 * Keeps the user interface texts in four tables that start with built-in texts and can be
 * overwritten from a language file. A text's enumerator is its index in the table and also its key
 * in the file. Loading replaces strings in place and never resizes a table, so references handed
 * out earlier stay valid but show the new text.
 */
#include "foundation/texts/Texts.h"

#include <array>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace sorvex {
namespace {

struct Table {
    const wchar_t* section;
    Strings texts;
    int firstSaved = 0;
    int firstLoaded = 0;
    bool escaped = false;  // line breaks and tabs are written "\n" and "\t"
};

// The order must match the rows of `tables` in Tables().
enum TableIndex { kCaptions, kNames, kValues, kEtc };

// Here the macro keeps only the text of each entry, while the header turns the same lists into
// enumerators. The keys in a list must therefore run from 0 without gaps. The tables are built on
// first use.
std::array<Table, 4>& Tables() {
#define SORVEX_TEXT(key, name, text) text,
    static constexpr const wchar_t* kBuiltInCaptions[] = {
#include "foundation/texts/Captions.inc"
    };
    static constexpr const wchar_t* kBuiltInNames[] = {
#include "foundation/texts/Names.inc"
    };
    static constexpr const wchar_t* kBuiltInValues[] = {
#include "foundation/texts/Values.inc"
    };
    static constexpr const wchar_t* kBuiltInEtc[] = {
#include "foundation/texts/Etc.inc"
    };
#undef SORVEX_TEXT
    const auto copy = [](const auto& texts) { return Strings(std::begin(texts), std::end(texts)); };
    // In Etc, entry 0 is neither saved nor loaded, and entry 1 is saved but not read back.
    static std::array<Table, 4> tables{{
        {L"Caption", copy(kBuiltInCaptions)},
        {L"Name", copy(kBuiltInNames)},
        {L"Value", copy(kBuiltInValues)},
        {.section = L"Etc", .texts = copy(kBuiltInEtc), .firstSaved = 1, .firstLoaded = 2, .escaped = true},
    }};
    return tables;
}

const std::wstring& Lookup(TableIndex table, auto text) {
    return Tables()[table].texts.at(static_cast<std::size_t>(text));
}

std::wstring Escape(const std::wstring& text) {
    return ReplaceAll(ReplaceAll(text, L"\r\n", L"\\n"), L"\t", L"\\t");
}

// Accepts either letter case, though Escape writes only the lower one.
std::wstring Unescape(std::wstring text) {
    for (const auto* lineBreak : {L"\\n", L"\\N"}) text = ReplaceAll(text, lineBreak, L"\r\n");
    for (const auto* tab : {L"\\t", L"\\T"}) text = ReplaceAll(text, tab, L"\t");
    return text;
}

}  // namespace

const std::wstring& TSTR::Caption(CaptionText text) {
    return Lookup(kCaptions, text);
}

const std::wstring& TSTR::Name(NameText text) {
    return Lookup(kNames, text);
}

const std::wstring& TSTR::Value(ValueText text) {
    return Lookup(kValues, text);
}

const std::wstring& TSTR::Etc(EtcText text) {
    return Lookup(kEtc, text);
}

std::wstring TimesTenCaption(const std::wstring& caption) {
    return Format(L"{} (x10{})", caption, TSTR::Caption(CaptionText::Hertz));
}

void LoadLanguageFile(const std::wstring& path) {
    if (!FileExists(path)) return;
    const IniFile file(path);
    for (Table& table : Tables()) {
        for (int key = table.firstLoaded; key < std::ssize(table.texts); ++key) {
            // A key absent from the file leaves the current text, and keys beyond the table's end
            // are not looked up.
            if (const auto text = file.Read(table.section, std::to_wstring(key))) {
                table.texts[key] = table.escaped ? Unescape(*text) : *text;
            }
        }
    }
}

// Writes the texts now in use, including those loaded from a language file. LoadLanguageFile does
// not read the version entry.
void SaveLanguageFile(const std::wstring& path) {
    IniFile file(path);
    file.Write(L"Version", L"Version", L"3.12.2");
    for (const Table& table : Tables()) {
        for (int key = table.firstSaved; key < std::ssize(table.texts); ++key) {
            file.Write(table.section, std::to_wstring(key),
                       table.escaped ? Escape(table.texts[key]) : table.texts[key]);
        }
    }
    file.Save();
}

}  // namespace sorvex
