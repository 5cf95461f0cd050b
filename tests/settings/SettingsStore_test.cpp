/*
 * Runs LoadChoices and SaveChoices against a fake backend that logs its calls, and checks the
 * order of those calls, the texts stored and the errors thrown. Load tests plant texts first, so
 * that the log starts with the load's own Open; a sink then notes which value came when. Save
 * tests read the texts back from the fake by section and name. Expected orders come from LoadOrder
 * and WriteOrder and expected records mostly from SampleChoicesA or a default StoredChoices, so a
 * value added to the table is covered by the order checks without a change here.
 */
#include "StoredChoicesPrinting.h"
#include "settings/SettingsStore.h"

#include "FakeSettingsBackend.h"
#include "SampleChoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pellox {
namespace {

using Kind = BackendCall::Kind;

std::vector<std::string> NamesIn(const auto& order)
{
    std::vector<std::string> names;
    for (const SettingId id : order) {
        names.emplace_back(StoredName(id));
    }
    return names;
}

const std::vector<std::string> LoadOrderNames = NamesIn(LoadOrder);
const std::vector<std::string> WriteOrderNames = NamesIn(WriteOrder);

// The texts of a record as a save writes them, planted in the backend without a call recorded.
void StoreTextsOf(const StoredChoices& choices, FakeSettingsBackend& backend)
{
    // A second fake takes the save, because its Open, Write and Close calls would otherwise shift
    // the positions that the load tests count from the start of the log.
    FakeSettingsBackend saved;
    SaveChoices(saved, choices);
    for (const std::string& name : WriteOrderNames) {
        // value() throws if the save left a name unwritten, so a test stops here instead of
        // running with half a record.
        backend.SetText("Pellox", name, saved.Text("Pellox", name).value());
    }
}

// The record with the value of this id taken from another.
StoredChoices WithValueOf(SettingId id, StoredChoices choices, const StoredChoices& from)
{
    // The table expands to one case for each of its rows, and a row's name must also be a member
    // of StoredChoices. There is no default: an id without a row returns the record as it came.
    switch (id) {
#define PELLOX_TAKE_VALUE(name, encoding, loadPosition, member)                                              \
    case SettingId::name:                                                                                    \
        choices.name = from.name;                                                                            \
        break;
        PELLOX_STORED_CHOICES(PELLOX_TAKE_VALUE)
#undef PELLOX_TAKE_VALUE
    }
    return choices;
}

// Notes what a load hands to its sink. Ids and Seen grow together, so Seen[i] is the record as it
// stood when Ids[i] was delivered; it is kept as a copy because the load goes on filling its
// record afterwards.
struct SinkRecord {
    std::vector<SettingId> Ids;
    std::vector<StoredChoices> Seen;
    LoadSink Sink()
    {
        // The sink holds a pointer to this object, which must therefore outlive the sink and stay
        // where it is.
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
    // A value that is missing from the key still reaches the sink, with its default.
    EXPECT_EQ(record.Ids, std::vector(LoadOrder.begin(), LoadOrder.end()));
    ASSERT_FALSE(backend.Calls().empty());
    EXPECT_EQ(backend.Calls().front(), (BackendCall{Kind::Open, {}, "\\Software\\Harvane", {}}));
    EXPECT_EQ(backend.Calls().back().What, Kind::Close);
    EXPECT_FALSE(backend.IsOpen());
}

TEST(LoadChoicesTest, ReadsInLoadOrderAndHandsOverEachValueRightAfterItsRead)
{
    FakeSettingsBackend backend;
    StoreTextsOf(SampleChoicesA(), backend);
    std::vector<std::size_t> callsAtSink;
    SinkRecord record;
    const LoadSink sink = record.Sink();
    const StoredChoices loaded = LoadChoices(backend, [&](SettingId id, const StoredChoices& c) {
        // The length of the log is taken inside the sink, which shows how many backend calls had
        // been made by the time the value was handed over.
        callsAtSink.push_back(backend.Calls().size());
        sink(id, c);
    });

    EXPECT_EQ(loaded, SampleChoicesA());
    EXPECT_EQ(backend.NamesOf(Kind::Read), LoadOrderNames);
    for (const BackendCall& call : backend.Calls()) {
        if (call.What == Kind::Read) {
            EXPECT_EQ(call.Section, "Pellox");
        }
    }
    // Open, then read i at position i + 1: the sink runs between that read and the next, and
    // sees the values read so far, the others still at their defaults.
    ASSERT_EQ(record.Ids, std::vector(LoadOrder.begin(), LoadOrder.end()));
    StoredChoices readSoFar;
    for (std::size_t i = 0; i < LoadOrder.size(); ++i) {
        EXPECT_EQ(callsAtSink[i], i + 2) << LoadOrderNames[i];
        // Adds one sample value per step. At i = 1 the record holds the first two values of
        // LoadOrder from the sample and defaults for the rest, and the log holds Open and two
        // reads, 3 calls.
        readSoFar = WithValueOf(LoadOrder[i], readSoFar, SampleChoicesA());
        EXPECT_EQ(record.Seen[i], readSoFar) << "after " << LoadOrderNames[i];
    }
}

// The window sets its spinners from the three lengths once the last of them is read, and only
// then the length mode that enables their fields.
TEST(LoadChoicesTest, ReadsTheLengthsBeforeEveryOtherValue)
{
    // Gives an id's place in LoadOrder as an iterator. If EdNumber were absent its place would be
    // end(), nothing could come after it, and the loop below would fail.
    const auto at = [](SettingId id) { return std::find(LoadOrder.begin(), LoadOrder.end(), id); };
    EXPECT_LT(at(SettingId::FixNumber), at(SettingId::EdNumber));
    EXPECT_LT(at(SettingId::StNumber), at(SettingId::EdNumber));
    for (const SettingId id : LoadOrder) {
        if (id != SettingId::FixNumber && id != SettingId::StNumber && id != SettingId::EdNumber) {
            EXPECT_GT(at(id), at(SettingId::EdNumber)) << StoredName(id);
        }
    }
}

// A stored text, and how the loaded record differs from the first-run one because of it.
struct StoredText {
    std::string Name;
    std::string Text;
    std::function<void(StoredChoices&)> Change; // nothing to do: the value's default
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredText. The bytes are the UTF-8 quotation marks « and », which make an empty text or the
// trailing space of "12 " visible in a failure.
void PrintTo(const StoredText& c, std::ostream* os) { *os << c.Name << " \xC2\xAB" << c.Text << "\xC2\xBB"; }

class LoadedTextTest : public testing::TestWithParam<StoredText> {};

TEST_P(LoadedTextTest, ReadsAsTheStoredEncodingSays)
{
    FakeSettingsBackend backend;
    backend.SetText("Pellox", GetParam().Name, GetParam().Text);
    StoredChoices expected;
    GetParam().Change(expected);
    // The whole record is compared, so a text that also changed some other value fails too. The
    // load runs without a sink here.
    EXPECT_EQ(LoadChoices(backend, nullptr), expected);
}

// Fills a mask up to 33 symbols with "0": "1010" gets 29 of them. The head may hold at most 33
// characters, since the unsigned subtraction would wrap round and the string constructor would
// throw.
std::string Mask(const std::string& head) { return head + std::string(33 - head.size(), '0'); }

// A callable that does nothing, not an empty std::function: the test calls Change unconditionally,
// and an empty one would throw std::bad_function_call.
const auto Unchanged = [](StoredChoices&) {};

// A number may have a leading space or be hexadecimal after "$", so "$0C" is 12, but a trailing
// space or other text leaves the default. An on/off value takes 0 and 1 in either notation; "2"
// and "-1" leave its default. A mask has no such fallback: an empty text unchecks every symbol,
// and "1x1 1Y" sets symbols 1, 3 and 5.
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

// The parameter is a position in LoadOrder, which is also the number of values read successfully
// before the failing one.
class LoadFailureTest : public testing::TestWithParam<std::size_t> {};

TEST_P(LoadFailureTest, WrongTypeStopsTheLoadAtThatValue)
{
    const std::size_t failing = GetParam();
    const std::string& name = LoadOrderNames[failing];
    FakeSettingsBackend backend;
    StoreTextsOf(SampleChoicesA(), backend);
    backend.SetOtherType("Pellox", name);
    SinkRecord record;

    try {
        LoadChoices(backend, record.Sink());
        FAIL() << "no error for " << name;
    } catch (const SettingsError& error) {
        // One side is a std::string, so the texts are compared, not the pointers. The message says
        // that the data type of the named value is invalid.
        EXPECT_EQ(error.what(), "'" + name + "' のデータ型が不正です");
    }
    EXPECT_EQ(record.Ids.size(), failing);
    // One more name than the sink got, because the failing read is logged as well: for position 0
    // the sink gets nothing and one read is in the log.
    const std::vector<std::string> readsUpToFailure(LoadOrderNames.begin(),
                                                    LoadOrderNames.begin() + failing + 1);
    EXPECT_EQ(backend.NamesOf(Kind::Read), readsUpToFailure);
    // The key is closed although the load ended in an exception.
    EXPECT_EQ(backend.Calls().back().What, Kind::Close);
}

// The first value, one in the middle, the last.
INSTANTIATE_TEST_SUITE_P(Positions, LoadFailureTest,
                         testing::Values(0u, StoredValueCount / 2, StoredValueCount - 1));

TEST(LoadChoicesTest, UndeliveredValueStopsTheLoadWithItsMessage)
{
    FakeSettingsBackend backend;
    // Here the read itself fails, which gives another message than a wrong type. Nothing is stored
    // in this fake, so the three lengths before NumOption reach the sink as defaults.
    backend.FailReadOf("NumOption");
    SinkRecord record;
    try {
        LoadChoices(backend, record.Sink());
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "'NumOption' の取得に失敗しました");
    }
    EXPECT_EQ(record.Ids, (std::vector{SettingId::FixNumber, SettingId::StNumber, SettingId::EdNumber}));
    EXPECT_FALSE(backend.IsOpen());
}

TEST(LoadChoicesTest, UsesTheGivenKeyAndSection)
{
    FakeSettingsBackend backend;
    // Both sections hold the value, so a load that ignored its section argument would return 4.
    // The fake's texts are planted without a key path, which is why the key is checked through the
    // Open call.
    backend.SetText("Mine", "FixNumber", "3");
    backend.SetText("Pellox", "FixNumber", "4");
    EXPECT_EQ(LoadChoices(backend, nullptr, "\\Software\\Test", "Mine").FixNumber, 3);
    EXPECT_EQ(backend.Calls().front().Name, "\\Software\\Test");
}

TEST(SaveChoicesTest, WritesEveryValueInTableOrderBetweenOpenAndClose)
{
    FakeSettingsBackend backend;
    SaveChoices(backend, StoredChoices{});

    const auto& calls = backend.Calls();
    // The two extra calls are Open and Close, so a save makes no reads. The loop below relies on
    // this size when it looks up write i at position i + 1.
    ASSERT_EQ(calls.size(), WriteOrderNames.size() + 2);
    EXPECT_EQ(calls.front(), (BackendCall{Kind::Open, {}, "\\Software\\Harvane", {}}));
    EXPECT_EQ(calls.back().What, Kind::Close);
    EXPECT_EQ(backend.NamesOf(Kind::Write), WriteOrderNames);
    for (std::size_t i = 0; i < WriteOrderNames.size(); ++i) {
        EXPECT_EQ(calls[i + 1].Section, "Pellox") << WriteOrderNames[i];
    }
}

// The text of a first-run member as its encoding writes it: a number in decimal, an on/off
// choice as "1" or "0", the symbols as one "1" or "0" each in table order.
std::string FirstRunText(std::int32_t stored) { return std::to_string(stored); }
std::string FirstRunText(bool on) { return on ? "1" : "0"; }
std::string FirstRunText(const SymbolSet& mask)
{
    std::string text;
    // Symbols are numbered from 1 to Count inclusive, so symbol 1 becomes the first character.
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        text += mask[index] ? '1' : '0';
    }
    return text;
}
// Takes the members that are not a 32-bit number, a bool or a symbol set. StoredForm has to return
// a type that one of the overloads above takes exactly; for any other type this template would be
// the better match and call itself.
template <class Member>
std::string FirstRunText(const Member& member)
{
    return FirstRunText(StoredForm(member));
}

// The first run's texts as a newcomer's file holds them, for every stored value.
TEST(SaveChoicesTest, WritesTheFirstRunTexts)
{
    FakeSettingsBackend backend;
    SaveChoices(backend, StoredChoices{});
    // The expected texts come from FirstRunSettings and the saved ones from the defaults of
    // StoredChoices, so the test fails if the two drift apart.
    const std::pair<std::string_view, std::string> texts[] = {
#define PELLOX_FIRST_RUN_TEXT(name, encoding, loadPosition, member)                                          \
    {#name, FirstRunText(FirstRunSettings.member)},
        PELLOX_STORED_CHOICES(PELLOX_FIRST_RUN_TEXT)
#undef PELLOX_FIRST_RUN_TEXT
    };
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(backend.Text("Pellox", std::string(name)), text) << name;
    }
    EXPECT_EQ(backend.Text("Pellox", "MarkString"), std::string(SymbolSet::Count, '1'));
}

TEST(SaveChoicesTest, WritesTheRecordsTexts)
{
    FakeSettingsBackend backend;
    StoredChoices choices = SampleChoicesA();
    choices.FixNumber = StoredLength(7.9L);
    choices.StNumber = StoredLength(0.0L);
    // 33 characters, 1 + 1 + 30 + 1, with symbols 2 and 33 off, so that a mask shifted by one
    // place or cut short shows.
    choices.MarkString = "1" + std::string("0") + std::string(30, '1') + "0";
    SaveChoices(backend, choices);

    EXPECT_EQ(backend.Text("Pellox", "NumOption"), "1");
    EXPECT_EQ(backend.Text("Pellox", "FixNumber"), "7");
    EXPECT_EQ(backend.Text("Pellox", "StNumber"), "0");
    EXPECT_EQ(backend.Text("Pellox", "Alpha"), "0");
    EXPECT_EQ(backend.Text("Pellox", "Mark"), "1");
    EXPECT_EQ(backend.Text("Pellox", "AlphaCase"), "1");
    EXPECT_EQ(backend.Text("Pellox", "MarkString"), "101111111111111111111111111111110");
}

TEST(SaveChoicesTest, WritesTheMaskInItsNormalForm)
{
    FakeSettingsBackend backend;
    StoredChoices choices;
    // Shorter than a full mask and with a foreign character: "x" is written as "0" and 30 zeros
    // follow.
    choices.MarkString = "1x1";
    SaveChoices(backend, choices);
    EXPECT_EQ(backend.Text("Pellox", "MarkString"), Mask("101"));
}

TEST(SaveChoicesTest, FailedValueStopsTheSaveWithEarlierValuesWritten)
{
    FakeSettingsBackend backend;
    backend.FailWriteOf("Mark");
    try {
        SaveChoices(backend, SampleChoicesA());
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "'Mark' の設定に失敗しました");
    }
    // Numeric comes before Mark in the write order and keeps its new text: a failed save is not
    // rolled back.
    EXPECT_EQ(backend.Text("Pellox", "Numeric"), "0");
    EXPECT_EQ(backend.Text("Pellox", "Mark"), std::nullopt);
    const auto failed = std::find(WriteOrderNames.begin(), WriteOrderNames.end(), "Mark");
    // The refused write is logged too, hence the + 1, and no write follows it.
    EXPECT_EQ(backend.NamesOf(Kind::Write), std::vector(WriteOrderNames.begin(), failed + 1));
    EXPECT_EQ(backend.Calls().back().What, Kind::Close);
}

TEST(SaveChoicesTest, SectionThatCannotBeCreatedNamesTheSection)
{
    FakeSettingsBackend backend;
    backend.FailSectionCreation();
    try {
        SaveChoices(backend, StoredChoices{}, "\\Software\\Harvane", "Mine");
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "キー Mine の作成に失敗しました");
    }
    // The missing section shows at the first write, and the save ends there. The message names the
    // section, not the value being written.
    EXPECT_EQ(backend.NamesOf(Kind::Write).size(), 1u);
    EXPECT_FALSE(backend.IsOpen());
}

TEST(SaveChoicesTest, SaveOverAWrongTypedValueLoadsAgain)
{
    FakeSettingsBackend backend;
    backend.SetOtherType("Pellox", "FixNumber");
    EXPECT_THROW(LoadChoices(backend, nullptr), SettingsError);
    // The save replaces the value of the wrong type with a text, so a load that failed works again
    // after one save.
    SaveChoices(backend, SampleChoicesA());
    EXPECT_EQ(LoadChoices(backend, nullptr), SampleChoicesA());
}

} // namespace
} // namespace pellox
