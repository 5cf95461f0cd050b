/*
 * Checks how INI text is read and edited through IniDocument, purely in memory. A table of file
 * contents drives one parameterized test that looks up FixNumber in section Pellox, each row
 * giving the expected text or nothing. The tests after it edit a document with SetValue and
 * compare the whole of Text(), so that a change to any foreign byte shows up. The last test fixes
 * which names, texts and sections the document agrees to hold.
 */
#include "settings/IniDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pellox {
namespace {

using namespace std::string_literals;

struct FileCase {
    const char* What;
    std::string Content;
    // Nothing means that the lookup finds no value, which differs from an empty text: "FixNumber="
    // gives "", an empty file gives nothing.
    std::optional<std::string> FixNumber;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileCase. Without it a failed row would be reported as raw bytes instead of its label.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.What; }

class IniReadTest : public testing::TestWithParam<FileCase> {};

TEST_P(IniReadTest, FindsTheValueOrNothing)
{
    EXPECT_EQ(IniDocument(GetParam().Content).Value("Pellox", "FixNumber"), GetParam().FixNumber);
}

// The text is all that follows the first =, blanks included: "FixNumber = 12" gives " 12", and
// "a=b" stays whole. Names are compared without regard to case or surrounding blanks, but in full,
// so FixNumber2 does not match. The row with binary junk needs its s suffix, because a plain
// literal would be cut at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, IniReadTest,
    testing::Values(
        FileCase{"empty file", "", std::nullopt}, FileCase{"plain", "[Pellox]\nFixNumber=12\n", "12"},
        FileCase{"CR before the line ends", "[Pellox]\r\nFixNumber=12\r\n", "12"},
        FileCase{"byte-order mark", "\xEF\xBB\xBF[Pellox]\nFixNumber=12\n", "12"},
        FileCase{"no final line feed", "[Pellox]\nFixNumber=9", "9"},
        FileCase{"text exactly as written", "[Pellox]\nFixNumber= 12 \n", " 12 "},
        FileCase{"empty text", "[Pellox]\nFixNumber=\n", ""},
        FileCase{"text holding =", "[Pellox]\nFixNumber=a=b\n", "a=b"},
        FileCase{"value before any section", "FixNumber=12\n", std::nullopt},
        FileCase{"value of another section", "[Other]\nFixNumber=12\n", std::nullopt},
        FileCase{"section name in another case", "[pELLOX]\nFixNumber=12\n", "12"},
        FileCase{"value name in another case", "[Pellox]\nfixnumber=12\n", "12"},
        FileCase{"blanks around the value name", "[Pellox]\n \tFixNumber \t=12\n", "12"},
        FileCase{"blanks around the section name", "[ Pellox\t]\nFixNumber=12\n", "12"},
        FileCase{"blanks after = stay in the text", "[Pellox]\nFixNumber = 12\n", " 12"},
        FileCase{"a name inside a longer one", "[Pellox]\nFixNumber2=12\n[Pellox2]\nFixNumber=1\n",
                 std::nullopt},
        FileCase{"duplicate in other spellings: the first wins", "[Pellox]\nFIXNUMBER=1\nFixNumber=2\n", "1"},
        FileCase{"blanks around the header", "  [Pellox]\t\nFixNumber=7\n", "7"},
        FileCase{"unclosed header", "[Pellox\nFixNumber=1\n", std::nullopt},
        FileCase{"lines without =", "[Pellox]\ngarbage\n\n=\nFixNumber=3\n", "3"},
        FileCase{"comments", "[Pellox]\n;FixNumber=4\n  #FixNumber=5\nFixNumber=6\n", "6"},
        FileCase{"duplicate: the first wins", "[Pellox]\nFixNumber=1\nFixNumber=2\n", "1"},
        FileCase{"duplicate across blocks: the first wins",
                 "[Pellox]\nFixNumber=1\n[Other]\nFixNumber=0\n[Pellox]\nFixNumber=2\n", "1"},
        FileCase{"second block of the section counts",
                 "[Pellox]\n[Other]\nFixNumber=0\n[Pellox]\nFixNumber=2\n", "2"},
        FileCase{"binary junk", "\0\xFF\xFE[Pellox\n\x01=\x02\n[Pellox]\n\xFF\nFixNumber=8\0x\n"s, "8\0x"s},
        FileCase{"very long lines",
                 "[Pellox]\n" + std::string(1 << 20, 'x') + "\nLong=" + std::string(1 << 20, 'y') +
                     "\nFixNumber=10\n",
                 "10"},
        FileCase{"CR alone ends no line", "[Pellox]\rFixNumber=1\n", std::nullopt}));

TEST(IniDocumentTest, SetValueKeepsEveryOtherLineByteForByte)
{
    // The line ends are mixed on purpose and the last line has none, so an edit that normalized
    // them would fail the comparison.
    const std::string before = "; settings of several programs\r\n"
                               "\n"
                               "[Other]\n"
                               "FixNumber=99\n"
                               "\n"
                               "[Pellox]\r\n"
                               "Foreign = kept \r\n"
                               "FixNumber=1\r\n"
                               "# a comment\n"
                               "\n"
                               "[Last]\n"
                               "junk without equals";
    IniDocument document(before);
    // Replaced in place: only the text after = changes, and the line keeps its CR LF.
    document.SetValue("Pellox", "FixNumber", "12");
    // A new value goes right behind the last value of its section, before the comment and the
    // empty line, and ends in CR LF like its neighbour.
    document.SetValue("Pellox", "Alpha", "0");
    // A new section goes to the end. The unfinished last line must first get a line feed, or the
    // header would become part of "junk without equals"; an empty line then sets the section
    // apart.
    document.SetValue("New", "Mark", "1");
    EXPECT_EQ(document.Text(), "; settings of several programs\r\n"
                               "\n"
                               "[Other]\n"
                               "FixNumber=99\n"
                               "\n"
                               "[Pellox]\r\n"
                               "Foreign = kept \r\n"
                               "FixNumber=12\r\n"
                               "Alpha=0\r\n"
                               "# a comment\n"
                               "\n"
                               "[Last]\n"
                               "junk without equals\n"
                               "\r\n"
                               "[New]\r\n"
                               "Mark=1\r\n");
}

TEST(IniDocumentTest, EmptyFileGetsTheSection)
{
    // With no lines to follow, the new lines end in a plain line feed, and no empty line comes
    // before the first header.
    IniDocument document;
    document.SetValue("Pellox", "NumOption", "0");
    document.SetValue("Pellox", "FixNumber", "8");
    EXPECT_EQ(document.Text(), "[Pellox]\nNumOption=0\nFixNumber=8\n");
}

TEST(IniDocumentTest, WriteReplacesTheDuplicateThatReadsSee)
{
    // Reads take the first duplicate, so a write has to change that same line. Changing the second
    // would leave Value() at 1 after the save.
    IniDocument document("[Pellox]\nFixNumber=1\nFixNumber=2\n");
    document.SetValue("Pellox", "FixNumber", "3");
    EXPECT_EQ(document.Value("Pellox", "FixNumber"), "3");
    EXPECT_EQ(document.Text(), "[Pellox]\nFixNumber=3\nFixNumber=2\n");
}

TEST(IniDocumentTest, WriteKeepsTheFilesSpellingOfTheNames)
{
    // Everything up to and including = survives a write, here the tab, the lower case and the
    // blank before =. The blank after = belongs to the old text " 5" and goes with it.
    IniDocument document("[ pELLOX ]\n\tfixnumber = 5\r\nALPHA=1\n");
    document.SetValue("Pellox", "FixNumber", "12");
    document.SetValue("Pellox", "Mark", "0");
    EXPECT_EQ(document.Text(), "[ pELLOX ]\n\tfixnumber =12\r\nALPHA=1\nMark=0\n");
    EXPECT_EQ(document.Value("Pellox", "FixNumber"), "12");
}

TEST(IniDocumentTest, HoldsOnlyWhatReadsBackTheSame)
{
    // Blanks around a text are fine because reads keep them, while blanks around a name are
    // refused below because reads drop them.
    EXPECT_TRUE(IniDocument::CanHoldValue("FixNumber", " 12 "));
    EXPECT_TRUE(IniDocument::CanHoldValue("Name", "a=b"));
    EXPECT_TRUE(IniDocument::CanHoldValue("Name", ""));
    EXPECT_FALSE(IniDocument::CanHoldValue("", "1"));
    // Would be written as "a=b=1" and read back as the name a with the text "b=1".
    EXPECT_FALSE(IniDocument::CanHoldValue("a=b", "1"));
    // The line feed would end the line early and turn the rest of the text into a section header.
    EXPECT_FALSE(IniDocument::CanHoldValue("Name", "1\n[Other]"));
    // A CR at the end would be taken for part of the line end and lost on reading.
    EXPECT_FALSE(IniDocument::CanHoldValue("Name", "1\r"));
    EXPECT_FALSE(IniDocument::CanHoldValue(";Name", "1"));
    // The finished line would be "[Name=1]", which reads as a header.
    EXPECT_FALSE(IniDocument::CanHoldValue("[Name", "1]"));
    EXPECT_FALSE(IniDocument::CanHoldValue(" Name", "1"));
    EXPECT_FALSE(IniDocument::CanHoldValue("Name\t", "1"));
    EXPECT_TRUE(IniDocument::CanHoldSection("Pellox"));
    EXPECT_FALSE(IniDocument::CanHoldSection(""));
    EXPECT_FALSE(IniDocument::CanHoldSection("a\nb"));
    EXPECT_FALSE(IniDocument::CanHoldSection(" Pellox"));
}

} // namespace
} // namespace pellox
