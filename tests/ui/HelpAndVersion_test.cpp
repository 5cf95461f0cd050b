// pellox's own options: --help and --version answer on the output; everything else, Qt's
// options included, opens the window as before.

#include "ui/HelpAndVersion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace pellox {
namespace {

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string errors;
};

std::string ReadBack(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(file);
    return text;
}

// A scratch file of the test's own, which every platform's C library can make; named after the
// process, since each test runs as a process of its own, side by side with the others.
std::string ScratchPath(const char* name)
{
    return testing::TempDir() + "pellox-help-and-version-" + std::to_string(getpid()) + "-" + name;
}

Answer Ask(const std::vector<const char*>& words, std::FILE* out = nullptr)
{
    QStringList arguments{QStringLiteral("pellox")};
    for (const char* word : words) {
        arguments.push_back(QString::fromUtf8(word));
    }
    const std::string outPath = ScratchPath("out");
    const std::string errorsPath = ScratchPath("errors");
    if (out == nullptr) {
        out = std::fopen(outPath.c_str(), "w+");
    }
    std::FILE* errors = std::fopen(errorsPath.c_str(), "w+");
    Answer answer;
    if (out == nullptr || errors == nullptr) {
        ADD_FAILURE() << "cannot make the scratch files";
        return answer;
    }
    if (const std::optional<std::string> text = HelpAndVersionText(arguments)) {
        answer.status = WriteAnswer(*text, out, errors);
    }
    answer.out = ReadBack(out);
    answer.errors = ReadBack(errors);
    std::remove(outPath.c_str());
    std::remove(errorsPath.c_str());
    return answer;
}

const std::string Version = "pellox " PELLOX_VERSION "\n";

TEST(PelloxHelpAndVersion, HelpAndVersionAnswerWhereverTheyStand)
{
    for (const std::vector<const char*>& words : {
             std::vector<const char*>{"--help"},
             std::vector<const char*>{"-h"},
             std::vector<const char*>{"-platform", "xcb", "--help"},
             std::vector<const char*>{"--frobnicate", "-h", "extra"},
         }) {
        const Answer answer = Ask(words);
        EXPECT_EQ(answer.status, 0) << words.front();
        EXPECT_EQ(answer.out.rfind("Usage: pellox [OPTIONS]\n", 0), 0U) << answer.out;
        for (const char* option : {"-h, --help\n", "--version\n"}) {
            EXPECT_NE(answer.out.find(option), std::string::npos) << option;
        }
        // The same text answers on Windows, where an X11 option means nothing.
        EXPECT_EQ(answer.out.find("xcb"), std::string::npos) << answer.out;
        EXPECT_EQ(answer.errors, "");
    }
    for (const std::vector<const char*>& words : {
             std::vector<const char*>{"--version"},
             std::vector<const char*>{"-version"},
             std::vector<const char*>{"-platform", "offscreen", "--version"},
         }) {
        const Answer answer = Ask(words);
        EXPECT_EQ(answer.status, 0) << words.back();
        EXPECT_EQ(answer.out, Version);
        EXPECT_EQ(answer.errors, "");
    }
}

// Qt's options, unknown ones and stray words open the window and print nothing, as before the
// program had options of its own; so does an -h that is only a letter of a longer option.
TEST(PelloxHelpAndVersion, AnyOtherArgumentOpensTheWindow)
{
    for (const std::vector<const char*>& words : {
             std::vector<const char*>{},
             std::vector<const char*>{"-platform", "xcb"},
             std::vector<const char*>{"-stylesheet", "dark.qss"},
             std::vector<const char*>{"-qwindowtitle", "hello"},
             std::vector<const char*>{"--frobnicate"},
             std::vector<const char*>{"words", "of", "text"},
             std::vector<const char*>{"--", "--help"},
             std::vector<const char*>{"--versions"},
         }) {
        const Answer answer = Ask(words);
        EXPECT_EQ(answer.status, std::nullopt) << (words.empty() ? "" : words.front());
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.errors, "");
    }
}

TEST(PelloxHelpAndVersion, AnOutputThatCannotBeWrittenIsStatusOne)
{
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    for (const char* option : {"--help", "--version"}) {
        const Answer answer = Ask({option}, std::fopen("/dev/full", "w"));
        EXPECT_EQ(answer.status, 1) << option;
        EXPECT_EQ(answer.errors.rfind("pellox: cannot write the output: ", 0), 0U) << answer.errors;
    }
}

} // namespace
} // namespace pellox
