// pellox-cli's composing part over a source that fails, with its streams in files.

#include "cli/Output.h"

#include "FailingRandomSource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace pellox {
namespace {

// A stream in a temporary file, read back whole.
class Capture {
public:
    Capture() : file_(std::tmpfile()) {}
    ~Capture()
    {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    // A second copy would close the same stream twice.
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::FILE* File() const { return file_; }

    std::string Text() const
    {
        // One stream may not go from writing to reading without a flush or a repositioning between
        // them; the rewind also brings the reading back to the first byte.
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        // c is an int so that EOF stays distinct from a byte of 0xFF.
        for (int c; (c = std::fgetc(file_)) != EOF;) {
            text += static_cast<char>(c);
        }
        return text;
    }

private:
    std::FILE* file_;
};

TEST(PrintPasswords, AFailingSourceIsStatusOneWithItsMessageAndNoPassword)
{
    for (const bool needDigit : {false, true}) {
        CommandLine commandLine;
        commandLine.Count = 3;
        commandLine.Settings.NeedDigit = needDigit; // a reservation draws before the fill does
        test::FailingRandomSource random;
        Capture out;
        Capture errors;
        // tmpfile gives null when it cannot make a file, and the stream functions below need a
        // real stream.
        ASSERT_NE(out.File(), nullptr);
        ASSERT_NE(errors.File(), nullptr);
        EXPECT_EQ(PrintPasswords(commandLine, random, out.File(), errors.File()), 1);
        EXPECT_EQ(out.Text(), "");
        // The source's own message has to come through unchanged behind the program's prefix.
        EXPECT_EQ(errors.Text(),
                  std::string("pellox-cli: ") + test::FailingRandomSource::Failure().what() + "\n");
    }
}

TEST(PrintPasswords, AWorkingSourceGivesEveryPasswordAndStatusZero)
{
    CommandLine commandLine;
    commandLine.Count = 3;
    test::FailingRandomSource random;
    random.Failing = false;
    Capture out;
    Capture errors;
    ASSERT_NE(out.File(), nullptr);
    ASSERT_NE(errors.File(), nullptr);
    EXPECT_EQ(PrintPasswords(commandLine, random, out.File(), errors.File()), 0);
    // Three passwords of the default eight characters, each with its line end: 3 * 9 = 27 bytes.
    EXPECT_EQ(out.Text().size(), 3u * 9);
    EXPECT_EQ(errors.Text(), "");
}

} // namespace
} // namespace pellox
