/*
 * Checks typed reads and writes of settings values against an in-memory backend that stores texts
 * by section and name. Each test plants values, calls the free functions and compares results or
 * stored texts. GoogleTest builds a new fixture per test, so section S and value V can be reused.
 */
#include "settings/ValueAccess.h"

#include "FakeSettingsBackend.h"
#include "settings/SettingsBackend.h"

#include <gtest/gtest.h>

namespace pellox {
namespace {

class ValueAccessTest : public testing::Test {
protected:
    FakeSettingsBackend backend;
};

TEST_F(ValueAccessTest, MissingSectionOrValueGivesTheDefault)
{
    // Alpha exists, but in another section: a lookup that ignored the section would read 0 and
    // give false instead of the default true.
    backend.SetText("Other", "Alpha", "0");
    EXPECT_EQ(ReadInteger(backend, "Pellox", "FixNumber", 8), 8);
    EXPECT_TRUE(ReadBool(backend, "Pellox", "Alpha", true));
    EXPECT_EQ(ReadString(backend, "Pellox", "MarkString", "1"), "1");
}

TEST_F(ValueAccessTest, IntegerFallsBackOnlyForUnconvertibleText)
{
    // A blank in front is skipped, so this reads as 12; the blank behind in the next text makes it
    // unconvertible and gives the default 8.
    backend.SetText("S", "Good", " 12");
    backend.SetText("S", "Bad", "12 ");
    backend.SetText("S", "Empty", "");
    EXPECT_EQ(ReadInteger(backend, "S", "Good", 8), 12);
    EXPECT_EQ(ReadInteger(backend, "S", "Bad", 8), 8);
    EXPECT_EQ(ReadInteger(backend, "S", "Empty", 8), 8);
}

TEST_F(ValueAccessTest, BoolIsNonZeroWithItsDefaultForUnconvertibleText)
{
    struct Case {
        const char* Text;
        bool Default;
        bool Expected;
    };
    // Where the text converts, the default is the opposite of the expected result, so a fallback
    // cannot pass for a read: $0 counts as zero and gives false against true.
    for (const Case& c : {Case{"2", false, true}, Case{"-1", false, true}, Case{"0", true, false},
                          Case{"1", false, true}, Case{"$0", true, false}, Case{"yes", true, true},
                          Case{"yes", false, false}, Case{"", true, true}, Case{"", false, false}}) {
        backend.SetText("S", "V", c.Text);
        EXPECT_EQ(ReadBool(backend, "S", "V", c.Default), c.Expected)
            << "text '" << c.Text << "', default " << c.Default;
    }
}

TEST_F(ValueAccessTest, StringKeepsAnEmptyText)
{
    backend.SetText("S", "V", "");
    EXPECT_EQ(ReadString(backend, "S", "V", "default"), "");
}

TEST_F(ValueAccessTest, WritesTheStoredTexts)
{
    WriteInteger(backend, "S", "I", -42);
    WriteBool(backend, "S", "T", true);
    WriteBool(backend, "S", "F", false);
    WriteString(backend, "S", "X", " as is ");
    EXPECT_EQ(backend.Text("S", "I"), "-42");
    EXPECT_EQ(backend.Text("S", "T"), "1");
    EXPECT_EQ(backend.Text("S", "F"), "0");
    EXPECT_EQ(backend.Text("S", "X"), " as is ");
}

TEST_F(ValueAccessTest, BackendErrorsPassThroughEveryRead)
{
    backend.SetOtherType("S", "V");
    EXPECT_THROW(ReadInteger(backend, "S", "V", 1), SettingsError);
    EXPECT_THROW(ReadBool(backend, "S", "V", true), SettingsError);
    EXPECT_THROW(ReadString(backend, "S", "V", ""), SettingsError);
}

} // namespace
} // namespace pellox
