// The registry backend against the real registry API (Wine on the build machine). Every test
// works in a key of its own under HKEY_CURRENT_USER\Software\PelloxTest and removes it.

#include "SampleChoices.h"
#include "StoredChoicesPrinting.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace pellox {
namespace {

// A value as the registry holds it: its type and all its bytes, including a terminating zero byte
// if one was stored.
struct RawValue {
    DWORD Type;
    std::string Data;
};

class RegistryBackendTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the same test at the same time out of each other's
        // keys.
        keyName = std::string("Software\\PelloxTest\\") + info->test_suite_name() + "." + info->name() + "." +
                  std::to_string(GetCurrentProcessId());
        // Names of parameterized tests contain slashes: Types/RegistryReadTest becomes
        // Types_RegistryReadTest in the key name.
        for (char& c : keyName) {
            if (c == '/') {
                c = '_';
            }
        }
        // The backend is given the path with a leading backslash, while the direct registry calls
        // use keyName without it.
        keyPath = "\\" + keyName;
        // Clears what an earlier run under the same name may have left. The result is ignored
        // because the key is normally absent.
        RegDeleteTreeA(HKEY_CURRENT_USER, keyName.c_str());
    }

    void TearDown() override
    {
        // The backend is closed first, so that it is done with the key before the key is deleted.
        backend->Close();
        RegDeleteTreeA(HKEY_CURRENT_USER, keyName.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, keyName.c_str());
    }

    // An empty subkey asks about the test's own key. The key is opened and not created, so the
    // check can't bring about what it looks for.
    bool KeyExists(const std::string& subkey) const
    {
        HKEY key = nullptr;
        const std::string path = subkey.empty() ? keyName : keyName + "\\" + subkey;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(key);
        return true;
    }

    // Stores exactly the bytes given, creating the section if it is missing. No zero byte is
    // added, so callers who want one must include it in data; that also allows text without a
    // terminator and data of no length.
    void SetRaw(const std::string& name, DWORD type, const std::string& data,
                const std::string& section = "Pellox") const
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (keyName + "\\" + section).c_str(), 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // Reads a value of the Pellox section past the backend. A missing section and a missing value
    // both give nothing.
    std::optional<RawValue> GetRaw(const std::string& name) const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, (keyName + "\\Pellox").c_str(), 0, KEY_READ, &key) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        DWORD type = 0;
        DWORD size = 0;
        std::optional<RawValue> raw;
        // The first query passes no buffer and only learns the size; the second fills a string of
        // that size.
        if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            std::string data(size, '\0');
            RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
            raw = RawValue{type, data};
        }
        RegCloseKey(key);
        return raw;
    }

    std::string keyName;
    std::string keyPath;
    std::unique_ptr<SettingsBackend> backend = MakePlatformBackend();
};

TEST_F(RegistryBackendTest, LoadCreatesTheKeyButNotTheSection)
{
    EXPECT_EQ(LoadChoices(*backend, nullptr, keyPath), StoredChoices{});
    EXPECT_TRUE(KeyExists(""));
    EXPECT_FALSE(KeyExists("Pellox"));
}

TEST_F(RegistryBackendTest, EveryValueRoundTripsAsZeroTerminatedText)
{
    // The backend's own round trip would also pass with another encoding, so the loop below checks
    // the stored bytes too: NumOption 1 must be the two bytes '1' and zero, and the false Alpha
    // must be "0".
    SaveChoices(*backend, SampleChoicesA(), keyPath);
    EXPECT_EQ(LoadChoices(*backend, nullptr, keyPath), SampleChoicesA());

    for (const auto& [name, text] :
         std::vector<std::pair<std::string, std::string>>{{"NumOption", "1"},
                                                          {"StNumber", "-5"},
                                                          {"EdNumber", "999"},
                                                          {"Alpha", "0"},
                                                          {"AlphaCase", "1"},
                                                          {"MarkString", SampleChoicesA().MarkString}}) {
        const auto raw = GetRaw(name);
        ASSERT_TRUE(raw) << name;
        EXPECT_EQ(raw->Type, static_cast<DWORD>(REG_SZ)) << name;
        EXPECT_EQ(raw->Data, text + std::string(1, '\0')) << name;
    }
}

// One stored value and what reading it must give. An empty string in Text expects a successful
// read of empty text, unlike no Text at all.
struct RawRead {
    const char* What;
    DWORD Type;
    std::string Data;
    std::optional<std::string> Text; // nothing: the data type error
};

void PrintTo(const RawRead& c, std::ostream* os) { *os << c.What; }

class RegistryReadTest : public RegistryBackendTest, public testing::WithParamInterface<RawRead> {};

TEST_P(RegistryReadTest, ReadsTextTypesAndRefusesOthersWithData)
{
    SetRaw("Value", GetParam().Type, GetParam().Data);
    backend->Open(keyPath);
    if (GetParam().Text) {
        EXPECT_EQ(backend->Read("Pellox", "Value"), GetParam().Text);
    } else {
        try {
            backend->Read("Pellox", "Value");
            FAIL() << "no error";
        } catch (const SettingsError& error) {
            EXPECT_STREQ(error.what(), "'Value' のデータ型が不正です");
        }
    }
}

using namespace std::string_literals;

// The s suffix keeps zero bytes inside the literals: "12\0"s has three bytes, where a plain
// literal would end at the first zero. Types other than text are refused only when they hold data;
// with no bytes they read as empty text.
INSTANTIATE_TEST_SUITE_P(Types, RegistryReadTest,
                         testing::Values(RawRead{"text", REG_SZ, "12\0"s, "12"},
                                         RawRead{"text without its zero byte", REG_SZ, "12"s, "12"},
                                         RawRead{"text up to the first zero byte", REG_SZ, "1\0junk\0"s, "1"},
                                         RawRead{"empty text", REG_SZ, ""s, ""s},
                                         RawRead{"expandable text unchanged", REG_EXPAND_SZ,
                                                 "%USERPROFILE%\\x\0"s, "%USERPROFILE%\\x"},
                                         RawRead{"number", REG_DWORD, "\x0C\0\0\0"s, std::nullopt},
                                         RawRead{"binary", REG_BINARY, "12\0"s, std::nullopt},
                                         RawRead{"text list", REG_MULTI_SZ, "1\0\0"s, std::nullopt},
                                         RawRead{"empty number", REG_DWORD, ""s, ""s},
                                         RawRead{"empty binary", REG_BINARY, ""s, ""s}));

// Covers two states: first the section itself is missing, then SetRaw creates Pellox with only a
// value named Other in it, so the section exists but FixNumber doesn't.
TEST_F(RegistryBackendTest, MissingSectionOrValueReadsAsNothing)
{
    backend->Open(keyPath);
    EXPECT_EQ(backend->Read("Pellox", "FixNumber"), std::nullopt);
    SetRaw("Other", REG_SZ, std::string("1\0", 2));
    EXPECT_EQ(backend->Read("Pellox", "FixNumber"), std::nullopt);
}

// The value changes from 5 to 6 without another Open, so a backend that kept values from Open or
// from the first Read would fail here.
TEST_F(RegistryBackendTest, EveryReadSeesTheRegistryAsItIsNow)
{
    SetRaw("FixNumber", REG_SZ, std::string("5\0", 2));
    backend->Open(keyPath);
    EXPECT_EQ(backend->Read("Pellox", "FixNumber"), "5");
    SetRaw("FixNumber", REG_SZ, std::string("6\0", 2));
    EXPECT_EQ(backend->Read("Pellox", "FixNumber"), "6");
}

TEST_F(RegistryBackendTest, WrongTypeStopsTheLoadAndTheNextSaveMendsIt)
{
    SaveChoices(*backend, SampleChoicesA(), keyPath);
    SetRaw("FixNumber", REG_DWORD, std::string("\x0C\0\0\0", 4));
    std::vector<SettingId> applied;
    const auto sink = [&](SettingId id, const StoredChoices&) { applied.push_back(id); };
    try {
        LoadChoices(*backend, sink, keyPath);
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "'FixNumber' のデータ型が不正です");
    }
    // The error comes before the sink has been called even once, so no setting was handed over.
    EXPECT_TRUE(applied.empty());

    // The save must replace the type as well as the data, or the next load would fail again.
    SaveChoices(*backend, SampleChoicesA(), keyPath);
    EXPECT_EQ(GetRaw("FixNumber")->Type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(LoadChoices(*backend, nullptr, keyPath), SampleChoicesA());
}

// The sink must have been called for exactly the settings that come before Alpha in LoadOrder, and
// not for Alpha itself.
TEST_F(RegistryBackendTest, WrongTypeInTheMiddleKeepsTheValuesReadBefore)
{
    SaveChoices(*backend, SampleChoicesA(), keyPath);
    SetRaw("Alpha", REG_BINARY, std::string("\x01", 1));
    std::vector<SettingId> applied;
    StoredChoices last;
    const auto sink = [&](SettingId id, const StoredChoices& c) {
        applied.push_back(id);
        last = c;
    };
    EXPECT_THROW(LoadChoices(*backend, sink, keyPath), SettingsError);
    EXPECT_EQ(applied, std::vector(LoadOrder.begin(),
                                   std::find(LoadOrder.begin(), LoadOrder.end(), SettingId::Alpha)));
    // The record passed to the sink accumulates: its last state still holds the values of sample A
    // that were read earlier, 999 and 1.
    EXPECT_EQ(last.EdNumber, 999);
    EXPECT_EQ(last.AlphaCase, 1);
}

TEST_F(RegistryBackendTest, EmptyValuesOfAnyTypeLoadTheirDefaults)
{
    SetRaw("FixNumber", REG_DWORD, "");
    SetRaw("Alpha", REG_BINARY, "");
    SetRaw("MarkString", REG_SZ, "");
    StoredChoices expected;
    // An empty MarkString loads as 33 zero characters, the length it has in the samples (1 + 31 +
    // 1).
    expected.MarkString = std::string(33, '0');
    EXPECT_EQ(LoadChoices(*backend, nullptr, keyPath), expected);
}

// Both names exceed registry limits: a value name may have 16383 characters and a key name 255.
// The 20000 characters therefore fail when the value is set, the 300 already when the section is
// created, and each step has its own message.
TEST_F(RegistryBackendTest, WritesThatTheRegistryRefusesReportTheirName)
{
    backend->Open(keyPath);
    try {
        backend->Write("Pellox", std::string(20000, 'n'), "1");
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), ("'" + std::string(20000, 'n') + "' の設定に失敗しました").c_str());
    }
    const std::string longSection(300, 's');
    try {
        backend->Write(longSection, "Alpha", "1");
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.what(), "キー " + longSection + " の作成に失敗しました");
    }
}

// The last part of the path is too long for a key name. A load treats that like an empty registry
// and gives the defaults, while a save must throw, since its choices would otherwise be lost
// unnoticed. The message names the section, not the path.
TEST_F(RegistryBackendTest, KeyThatCannotBeCreatedReadsEmptyAndRefusesTheSave)
{
    const std::string badPath = keyPath + "\\" + std::string(300, 'k');
    EXPECT_EQ(LoadChoices(*backend, nullptr, badPath), StoredChoices{});
    try {
        SaveChoices(*backend, SampleChoicesA(), badPath);
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "キー Pellox の作成に失敗しました");
    }
}

} // namespace
} // namespace pellox
