/*
 * Runs LoadChoices and SaveChoices against a fake backend that logs its calls and can be told to
 * fail at a chosen value. A load opens the key, reads twelve values in one order, passes the
 * growing record to an optional sink after a successful read, and closes. A save writes the same
 * twelve in a different order between open and close. A failure ends the run with a SettingsError,
 * and the key is still closed.
 */
#include "StoredChoicesPrinting.h"
#include "settings/SettingsStore.h"

#include "FakeSettingsBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pellox {
namespace {

using Kind = BackendCall::Kind;

// The position in this list serves as the index of a read in the tests below: the failing value in
// LoadFailureTest and the record in seen.
const std::vector<std::string> LoadOrderNames = {"FixNumber", "StNumber",    "EdNumber", "NumOption",
                                                 "AlphaCase", "Alpha",       "Numeric",  "Mark",
                                                 "AlphaNeed", "NumericNeed", "MarkNeed", "MarkString"};
// The same twelve names as above in the order of a save: NumOption moves to the front and
// AlphaCase goes behind the flags.
const std::vector<std::string> WriteOrderNames = {"NumOption",   "FixNumber", "StNumber",  "EdNumber",
                                                  "Alpha",       "Numeric",   "Mark",      "AlphaNeed",
                                                  "NumericNeed", "MarkNeed",  "AlphaCase", "MarkString"};

// Every value different from its default.
void StoreNonDefaults(FakeSettingsBackend& backend)
{
    // These texts must agree with NonDefaultChoices below; change both together.
    for (const auto& [name, text] :
         std::vector<std::pair<std::string, std::string>>{{"NumOption", "1"},
                                                          {"FixNumber", "20"},
                                                          {"StNumber", "5"},
                                                          {"EdNumber", "9"},
                                                          {"Alpha", "0"},
                                                          {"Numeric", "0"},
                                                          {"Mark", "1"},
                                                          {"AlphaNeed", "1"},
                                                          {"NumericNeed", "1"},
                                                          {"MarkNeed", "1"},
                                                          {"AlphaCase", "0"},
                                                          {"MarkString", std::string(33, '0')}}) {
        backend.SetText("Pellox", name, text);
    }
}

// The record that the texts of StoreNonDefaults load as. Since no field has its default, a value
// that the load skips shows up as a difference.
StoredChoices NonDefaultChoices()
{
    StoredChoices c;
    c.NumOption = 1;
    c.FixNumber = 20;
    c.StNumber = 5;
    c.EdNumber = 9;
    c.Alpha = false;
    c.Numeric = false;
    c.Mark = true;
    c.AlphaNeed = true;
    c.NumericNeed = true;
    c.MarkNeed = true;
    c.AlphaCase = 0;
    c.MarkString = std::string(33, '0');
    return c;
}

// Keeps what a load hands to its sink, in order of arrival.
struct SinkRecord {
    std::vector<SettingId> Ids;
    // Whole copies, so that the half-filled states stay visible after the load has gone on to fill
    // the record.
    std::vector<StoredChoices> Seen;
    LoadSink Sink()
    {
        // The lambda holds a pointer to this object, which must stay in place for as long as the
        // sink is used.
        return [this](SettingId id, const StoredChoices& choices) {
            Ids.push_back(id);
            Seen.push_back(choices);
        };
    }
};

TEST(LoadChoicesTest, EmptyKeyGivesTheFirstRunChoices)
{
    FakeSettingsBackend backend;
    SinkRecord record;
    EXPECT_EQ(LoadChoices(backend, record.Sink()), StoredChoices{});
    // The sink is called for missing values too, with their defaults in the record.
    EXPECT_EQ(record.Ids.size(), 12u);
    ASSERT_FALSE(backend.Calls().empty());
    // For an open call the Name field carries the key, and the section and text stay empty.
    EXPECT_EQ(backend.Calls().front(), (BackendCall{Kind::Open, {}, "\\Software\\Harvane", {}}));
    EXPECT_EQ(backend.Calls().back().What, Kind::Close);
    EXPECT_FALSE(backend.IsOpen());
}

TEST(LoadChoicesTest, ReadsInLoadOrderAndHandsOverEachValueRightAfterItsRead)
{
    FakeSettingsBackend backend;
    StoreNonDefaults(backend);
    std::vector<std::size_t> callsAtSink;
    std::vector<StoredChoices> seen;
    const StoredChoices loaded = LoadChoices(backend, [&](SettingId, const StoredChoices& c) {
        // The length of the call log at this moment tells between which two reads the sink ran.
        callsAtSink.push_back(backend.Calls().size());
        seen.push_back(c);
    });

    EXPECT_EQ(loaded, NonDefaultChoices());
    EXPECT_EQ(backend.NamesOf(Kind::Read), LoadOrderNames);
    for (const BackendCall& call : backend.Calls()) {
        if (call.What == Kind::Read) {
            EXPECT_EQ(call.Section, "Pellox");
        }
    }
    // Open, then read i at position i + 1: the sink runs between that read and the next.
    ASSERT_EQ(callsAtSink.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        // At the first sink call the log holds the open and read 0, which makes 2 entries for i =
        // 0.
        EXPECT_EQ(callsAtSink[i], i + 2) << LoadOrderNames[i];
    }
    // After the three lengths the mode is still the default, after the mode it is loaded.
    EXPECT_EQ(seen[2].EdNumber, 9);
    EXPECT_EQ(seen[2].NumOption, 0);
    EXPECT_EQ(seen[3].NumOption, 1);
    // Position 10 comes after MarkNeed. Only MarkString is still unread there, so the mask checked
    // next is its default of 33 ones.
    EXPECT_TRUE(seen[10].Alpha == false && seen[10].MarkNeed);
    EXPECT_EQ(seen[10].MarkString, std::string(33, '1'));
}

// A stored text, and how the loaded record differs from the first-run one because of it.
struct StoredText {
    std::string Name;
    std::string Text;
    std::function<void(StoredChoices&)> Change; // nothing to do: the value's default
};

// The marks around the text make an empty text or a trailing space, as in "12 ", visible in the
// output.
void PrintTo(const StoredText& c, std::ostream* os) { *os << c.Name << " \xC2\xAB" << c.Text << "\xC2\xBB"; }

class LoadedTextTest : public testing::TestWithParam<StoredText> {};

TEST_P(LoadedTextTest, ReadsAsTheStoredEncodingSays)
{
    FakeSettingsBackend backend;
    // Only this one value is stored, so the other eleven must come out as their defaults.
    backend.SetText("Pellox", GetParam().Name, GetParam().Text);
    StoredChoices expected;
    GetParam().Change(expected);
    // A load without a sink is allowed.
    EXPECT_EQ(LoadChoices(backend, nullptr), expected);
}

// Fills the head up to the 33 characters of a mask with zeros. The head may not be longer than 33,
// or the subtraction wraps around.
std::string Mask(const std::string& head) { return head + std::string(33 - head.size(), '0'); }

// For texts that leave the record at its defaults, either because they are rejected or because
// they mean the same as the default.
const auto Unchanged = [](StoredChoices&) {};

// A number may have leading spaces or a $ for hexadecimal, so "$0C" is 12, but trailing characters
// make the whole text invalid and the default stays. Numbers are not limited to a range at this
// level. In a mask only '1' sets a box: "1x1 1Y" gives 1, 0, 1, 0, 1, 0 and then zeros up to 33.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LoadedTextTest,
    testing::Values(StoredText{"FixNumber", "abc", Unchanged}, StoredText{"FixNumber", "12 ", Unchanged},
                    StoredText{"FixNumber", "", Unchanged},
                    StoredText{"FixNumber", " 12", [](auto& c) { c.FixNumber = 12; }},
                    StoredText{"FixNumber", "$0C", [](auto& c) { c.FixNumber = 12; }},
                    // The field limits it, not the store.
                    StoredText{"FixNumber", "500", [](auto& c) { c.FixNumber = 500; }},
                    StoredText{"StNumber", "-3", [](auto& c) { c.StNumber = -3; }},
                    // Any number but 0 is the variable length.
                    StoredText{"NumOption", "5", [](auto& c) { c.NumOption = 5; }},
                    StoredText{"NumOption", "-1", [](auto& c) { c.NumOption = -1; }},
                    StoredText{"NumOption", "x", Unchanged},
                    // A number that selects no case; the window keeps its selection.
                    StoredText{"AlphaCase", "7", [](auto& c) { c.AlphaCase = 7; }},
                    StoredText{"AlphaCase", "1", [](auto& c) { c.AlphaCase = 1; }},
                    StoredText{"Alpha", "2", Unchanged}, StoredText{"Alpha", "-1", Unchanged},
                    StoredText{"Alpha", "0", [](auto& c) { c.Alpha = false; }},
                    StoredText{"Alpha", "yes", Unchanged}, StoredText{"Mark", "yes", Unchanged},
                    StoredText{"MarkNeed", "$1", [](auto& c) { c.MarkNeed = true; }},
                    StoredText{"MarkString", "1010", [](auto& c) { c.MarkString = Mask("1010"); }},
                    StoredText{"MarkString", "", [](auto& c) { c.MarkString = Mask(""); }},
                    // Only the first 33 count.
                    StoredText{"MarkString", std::string(33, '1') + "0000000", Unchanged},
                    StoredText{"MarkString", std::string(32, '0') + "1" + "111",
                               [](auto& c) { c.MarkString = Mask(std::string(32, '0') + "1"); }},
                    // Other characters leave their boxes unchecked.
                    StoredText{"MarkString", "1x1 1Y", [](auto& c) { c.MarkString = Mask("10101"); }}));

// The parameter is an index into LoadOrderNames.
class LoadFailureTest : public testing::TestWithParam<std::size_t> {};

TEST_P(LoadFailureTest, WrongTypeStopsTheLoadAtThatValue)
{
    const std::size_t failing = GetParam();
    const std::string& name = LoadOrderNames[failing];
    FakeSettingsBackend backend;
    StoreNonDefaults(backend);
    // Comes after the texts are stored, so that this one value ends up with the wrong type.
    backend.SetOtherType("Pellox", name);
    SinkRecord record;

    try {
        LoadChoices(backend, record.Sink());
        // Reached only if the load returned normally, which would otherwise pass unnoticed.
        FAIL() << "no error for " << name;
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.what(), "'" + name + "' のデータ型が不正です");
    }
    // The failing value is read but not handed over: for index 5 the sink has seen 5 values and
    // the backend 6 reads.
    EXPECT_EQ(record.Ids.size(), failing);
    const std::vector<std::string> readsUpToFailure(LoadOrderNames.begin(),
                                                    LoadOrderNames.begin() + failing + 1);
    EXPECT_EQ(backend.NamesOf(Kind::Read), readsUpToFailure);
    // The key is closed although the load ended with an exception.
    EXPECT_EQ(backend.Calls().back().What, Kind::Close);
}

// The first value, one in the middle (Alpha, after the lengths, mode and case), the last.
INSTANTIATE_TEST_SUITE_P(Positions, LoadFailureTest, testing::Values(0u, 5u, 11u));

TEST(LoadChoicesTest, UndeliveredValueStopsTheLoadWithItsMessage)
{
    FakeSettingsBackend backend;
    // NumOption is fourth in load order. Its message differs from the one for a value of the wrong
    // type.
    backend.FailReadOf("NumOption");
    SinkRecord record;
    try {
        LoadChoices(backend, record.Sink());
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "'NumOption' の取得に失敗しました");
    }
    // The three lengths before it had already reached the sink; a failure does not take them back.
    EXPECT_EQ(record.Ids, (std::vector{SettingId::FixNumber, SettingId::StNumber, SettingId::EdNumber}));
    EXPECT_FALSE(backend.IsOpen());
}

TEST(LoadChoicesTest, UsesTheGivenKeyAndSection)
{
    FakeSettingsBackend backend;
    // Both sections hold a FixNumber, so the result 3 can only come from the section that was
    // passed.
    backend.SetText("Mine", "FixNumber", "3");
    backend.SetText("Pellox", "FixNumber", "4");
    EXPECT_EQ(LoadChoices(backend, nullptr, "\\Software\\Test", "Mine").FixNumber, 3);
    EXPECT_EQ(backend.Calls().front().Name, "\\Software\\Test");
}

TEST(SaveChoicesTest, WritesAllTwelveInTableOrderBetweenOpenAndClose)
{
    FakeSettingsBackend backend;
    SaveChoices(backend, StoredChoices{});

    const auto& calls = backend.Calls();
    // One open, twelve writes and one close.
    ASSERT_EQ(calls.size(), 14u);
    EXPECT_EQ(calls.front(), (BackendCall{Kind::Open, {}, "\\Software\\Harvane", {}}));
    EXPECT_EQ(calls.back().What, Kind::Close);
    EXPECT_EQ(backend.NamesOf(Kind::Write), WriteOrderNames);
    // The defaults as stored texts, in write order: a fixed length of 8, flags as 1 or 0, case
    // number 2 and a mask of 33 ones.
    const std::vector<std::string> texts = {"0", "8", "1", "1", "1", "1",
                                            "0", "0", "0", "0", "2", std::string(33, '1')};
    for (std::size_t i = 0; i < 12; ++i) {
        // The open is call 0, so write i is call i + 1.
        EXPECT_EQ(calls[i + 1], (BackendCall{Kind::Write, "Pellox", WriteOrderNames[i], texts[i]}));
    }
}

TEST(SaveChoicesTest, WritesTheRecordsTexts)
{
    FakeSettingsBackend backend;
    StoredChoices choices = NonDefaultChoices();
    // The fraction is cut off before the record is saved, so 7.9 is written as "7".
    choices.FixNumber = StoredLength(7.9L);
    choices.StNumber = StoredLength(0.0L);
    // One, zero, thirty ones and zero make exactly 33 characters, so the text is written
    // unchanged.
    choices.MarkString = "1" + std::string("0") + std::string(30, '1') + "0";
    SaveChoices(backend, choices);

    EXPECT_EQ(backend.Text("Pellox", "NumOption"), "1");
    EXPECT_EQ(backend.Text("Pellox", "FixNumber"), "7");
    EXPECT_EQ(backend.Text("Pellox", "StNumber"), "0");
    EXPECT_EQ(backend.Text("Pellox", "Alpha"), "0");
    EXPECT_EQ(backend.Text("Pellox", "Mark"), "1");
    EXPECT_EQ(backend.Text("Pellox", "AlphaCase"), "0");
    EXPECT_EQ(backend.Text("Pellox", "MarkString"), "101111111111111111111111111111110");
}

TEST(SaveChoicesTest, WritesTheMaskInItsNormalForm)
{
    FakeSettingsBackend backend;
    StoredChoices choices;
    // Too short and with a foreign character: it is written as "101" followed by 30 zeros.
    choices.MarkString = "1x1";
    SaveChoices(backend, choices);
    EXPECT_EQ(backend.Text("Pellox", "MarkString"), Mask("101"));
}

TEST(SaveChoicesTest, FailedValueStopsTheSaveWithEarlierValuesWritten)
{
    FakeSettingsBackend backend;
    // Mark is seventh in write order, so six values are stored before the failure.
    backend.FailWriteOf("Mark");
    try {
        SaveChoices(backend, NonDefaultChoices());
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "'Mark' の設定に失敗しました");
    }
    // There is no rollback: the value just before Mark keeps its new text.
    EXPECT_EQ(backend.Text("Pellox", "Numeric"), "0");
    EXPECT_EQ(backend.Text("Pellox", "Mark"), std::nullopt);
    // The failed attempt is counted as a write, which makes seven; the five values after it are
    // not tried.
    EXPECT_EQ(backend.NamesOf(Kind::Write).size(), 7u);
    EXPECT_EQ(backend.Calls().back().What, Kind::Close);
}

TEST(SaveChoicesTest, SectionThatCannotBeCreatedNamesTheSection)
{
    FakeSettingsBackend backend;
    // The section is created as part of a write, not of the open, so the error comes with the
    // first value.
    backend.FailSectionCreation();
    try {
        SaveChoices(backend, StoredChoices{}, "\\Software\\Harvane", "Mine");
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        // The message names the section and not the value that was being written.
        EXPECT_STREQ(error.what(), "キー Mine の作成に失敗しました");
    }
    EXPECT_EQ(backend.NamesOf(Kind::Write).size(), 1u);
    EXPECT_FALSE(backend.IsOpen());
}

TEST(SaveChoicesTest, SaveOverAWrongTypedValueLoadsAgain)
{
    FakeSettingsBackend backend;
    backend.SetOtherType("Pellox", "FixNumber");
    // Confirms that the stored value really blocks a load before the save replaces it.
    EXPECT_THROW(LoadChoices(backend, nullptr), SettingsError);
    // The save writes without first loading the old values, so a value of the wrong type does not
    // stop it.
    SaveChoices(backend, NonDefaultChoices());
    EXPECT_EQ(LoadChoices(backend, nullptr), NonDefaultChoices());
}

} // namespace
} // namespace pellox
