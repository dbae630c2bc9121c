/*
 * Checks that a language file overrides interface texts by section and numeric key, and that
 * saving writes the complete table while keeping sections it does not own. Loaded texts are read
 * through TSTR, saved ones through IniFile.
 */
#include <set>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

TEST(LanguageFile, ReplacesOnlyWhatItHolds) {
    const TempFolder folder;
    const std::string longText(5000, 'x');
    LoadLanguageFile(folder.Write(
        L"a.lang", "; note\r\n[caption]\r\n0 = \"Peak\"\r\n2=\r\n[Etc]\n1=unread\n3=a\\Nb\\tc\n4=" + longText));
    EXPECT_EQ(TSTR::Caption(CaptionText::Peak), L"\"Peak\"");
    // An absent key leaves the built-in text, whereas the empty key 2 replaces its text with
    // nothing.
    EXPECT_EQ(TSTR::Caption(CaptionText::AnalogPeak), L"針式ピークメーター");
    EXPECT_EQ(TSTR::Caption(CaptionText::DigitalVU), L"");
    EXPECT_NE(TSTR::Etc(EtcText::EmptyPresetHint), L"unread");
    EXPECT_EQ(TSTR::Etc(EtcText::NoCommonItems), L"a\r\nb\tc");
    EXPECT_EQ(TSTR::Etc(EtcText::SampleLyrics).size(), longText.size());
}

TEST(LanguageFile, IsWrittenWholeInAnyCodePage) {
    const TempFolder folder;
    const std::wstring path = folder.Write(L"a.lang", "[Mine]\r\nkept=yes\r\n");
    SaveLanguageFile(path);
    // Code page 932 can hold the Japanese texts; under other code pages the file must be UTF-16
    // with a byte order mark.
    EXPECT_EQ(ReadFileBytes(path).starts_with("\xFF\xFE"), GetACP() != 932);

    const IniFile file(path);
    EXPECT_EQ(file.Read(L"Mine", L"kept"), L"yes");
    EXPECT_EQ(file.Read(L"Version", L"Version"), L"3.12.2");
    EXPECT_EQ(file.Read(L"Caption", L"0"), L"ピークメーター");
    // A line break is stored as a backslash and an n, since an ini value is one line.
    EXPECT_EQ(file.Read(L"Etc", L"9"), L"フォルダ内の設定も削除されます。\\nよろしいですか？");
    EXPECT_FALSE(file.Read(L"Etc", L"0"));

    std::set<std::wstring> blank;
    for (const auto& [section, count] : {std::pair{L"Caption", 119}, {L"Name", 284}, {L"Value", 245}}) {
        for (int key = 0; key < count; ++key) {
            // value() throws on a missing key, so each number below the count must be present even
            // if blank.
            if (file.Read(section, std::to_wstring(key)).value().empty()) blank.insert(Format(L"{} {}", section, key));
        }
    }
    EXPECT_EQ(blank, (std::set<std::wstring>{L"Caption 118", L"Name 53", L"Name 283", L"Value 137", L"Value 244"}));
}

}  // namespace
}  // namespace sorvex::test
