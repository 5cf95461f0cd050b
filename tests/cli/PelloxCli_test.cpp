// Runs the pellox-cli program itself: its options, its output and its exit status.

#include "ScratchConfig.h"
#include "settings/FileAccess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn hands this to the child, so a variable set in the test process, such as
// XDG_CONFIG_HOME, reaches pellox-cli.
extern char** environ;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// What one run left behind. The status stays -1 when the program could not be started or was ended
// by a signal, which no real exit status can equal, since those are 0 to 255.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as the program wrote them, so sizes and line ends can be compared
// exactly. A file that cannot be opened gives an empty text, not a failure.
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Where a run's standard output goes.
enum class Output { File, DeviceFull, Closed };

// The pellox-cli that RunCli starts. A run as an ordinary user starts a copy in its scratch
// folder, since the build may lie where only root may go, as a checkout under /root does.
std::string cliProgram = PELLOX_CLI_PATH;

// Starts pellox-cli with args, its errors going to a file of their own and its output to one
// too, unless it is to find the disk full or its output closed.
CliRun RunCli(const std::vector<std::string>& args, Output output = Output::File)
{
    std::string outPath = testing::TempDir() + "pellox-cli-out-XXXXXX";
    std::string errPath = testing::TempDir() + "pellox-cli-err-XXXXXX";
    const int out = mkstemp(outPath.data());
    const int err = mkstemp(errPath.data());
    CliRun run;
    if (out < 0 || err < 0) {
        ADD_FAILURE() << "cannot make the output files";
        return run;
    }
    std::vector<std::string> words{cliProgram};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (output) {
    case Output::File:
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        break;
    case Output::DeviceFull:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out);
    close(err);
    if (spawned == 0) {
        int status = 0;
        if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            run.status = WEXITSTATUS(status);
        }
    } else {
        ADD_FAILURE() << "cannot start " << argv[0];
    }
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

// getline drops the line end and makes no extra line after the last one: "a\nb\n" is two lines,
// "\n" is one empty line and an empty text is none. The counts depend on this, above all for
// passwords of length 0, which are empty lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

const std::string Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string Smalls = "abcdefghijklmnopqrstuvwxyz";
const std::string Digits = "0123456789";

TEST(PelloxCli, WithoutOptionsPrintsOnePasswordOfTheDefaultRecord)
{
    const CliRun run = RunCli({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 8u);
    // npos says that no character outside the three pools was found.
    EXPECT_EQ(lines[0].find_first_not_of(Capitals + Smalls + Digits), std::string::npos);
    // Lines takes a last line without its end as well, so the end is checked here. The ASSERT on
    // the line count has already shown that the text is not empty, which back() needs.
    EXPECT_EQ(run.out.back(), '\n');
}

// One run that must succeed: it prints count passwords, each from shortest to longest characters
// long and made of the characters in allowed. The name becomes part of the test's name, so in a
// list of these cases it must be unique and made of letters, digits or underscores; the cases
// inside a StoredCase leave it empty.
struct GoodCase {
    const char* name;
    std::vector<std::string> args;
    std::size_t count;
    std::size_t shortest;
    std::size_t longest;
    std::string allowed;
    std::vector<std::string> eachHoldsOneOf; // every password holds a character of each of these
};

// GoogleTest finds PrintTo through the argument's namespace and shows the name in its reports
// instead of the raw bytes of the struct.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class PelloxCliPasswords : public testing::TestWithParam<GoodCase> {};

// A run that succeeded with the case's count of passwords, each within its lengths and pools.
void ExpectPasswords(const CliRun& run, const GoodCase& c)
{
    // An ASSERT leaves this function but not the test that called it. It stops here because the
    // output of a failed run would only add misleading failures.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), c.count);
    for (const std::string& password : lines) {
        EXPECT_GE(password.size(), c.shortest) << password;
        EXPECT_LE(password.size(), c.longest) << password;
        // An empty password passes, since the search finds nothing in an empty text; the cases of
        // length 0, whose allowed is empty, depend on that.
        EXPECT_EQ(password.find_first_not_of(c.allowed), std::string::npos) << password;
        for (const std::string& kind : c.eachHoldsOneOf) {
            EXPECT_NE(password.find_first_of(kind), std::string::npos)
                << password << " lacks one of " << kind;
        }
    }
}

TEST_P(PelloxCliPasswords, FollowTheOptions)
{
    const GoodCase& c = GetParam();
    ExpectPasswords(RunCli(c.args), c);
}

// These are 33 characters, as many as --symbol-mask has positions. The cases below bear out two
// places of that order: the third is "#", which a stored mask of 001 leaves alone, and the last is
// the blank. The tests search this text as a set, so its order does not affect them.
const std::string AllSymbols = "!\"#$%&'()=^~\\|@`[]{};:<>?/*-+.,_ ";

INSTANTIATE_TEST_SUITE_P(
    Runs, PelloxCliPasswords,
    testing::Values(
        GoodCase{"FixedLengthAndCount",
                 {"--length", "12", "--count", "50"},
                 50,
                 12,
                 12,
                 Capitals + Smalls + Digits,
                 {}},
        GoodCase{"LeadingZeroIsDecimal", {"--length", "010"}, 1, 10, 10, Capitals + Smalls + Digits, {}},
        GoodCase{"ReversedRange",
                 {"--range", "12", "5", "--count", "200"},
                 200,
                 5,
                 12,
                 Capitals + Smalls + Digits,
                 {}},
        GoodCase{
            "UpperCaseOnly", {"--letters", "upper", "--no-digits", "--count", "20"}, 20, 8, 8, Capitals, {}},
        GoodCase{"LowerCaseAndDigits", {"--letters=lower", "--count", "20"}, 20, 8, 8, Smalls + Digits, {}},
        GoodCase{"SymbolsOnly",
                 {"--letters", "none", "--no-digits", "--symbols", "--length", "30", "--count", "5"},
                 5,
                 30,
                 30,
                 AllSymbols,
                 {}},
        GoodCase{"OnlyTheBlank",
                 {"--letters", "none", "--no-digits", "--symbols", "--symbol-mask",
                  "000000000000000000000000000000001", "--length", "6"},
                 1,
                 6,
                 6,
                 " ",
                 {}},
        // Two positions and two required kinds: every password keeps both.
        GoodCase{"EveryRequiredKindKept",
                 {"--length", "2", "--need-letter", "--need-digit", "--count", "300"},
                 300,
                 2,
                 2,
                 Capitals + Smalls + Digits,
                 {Capitals + Smalls, Digits}},
        GoodCase{"AllThreeRequired",
                 {"--length", "3", "--symbols", "--need-letter", "--need-digit", "--need-symbol", "--count",
                  "300"},
                 300,
                 3,
                 3,
                 Capitals + Smalls + Digits + AllSymbols,
                 {Capitals + Smalls, Digits, AllSymbols}},
        GoodCase{"NeedOfAKindThatIsOff",
                 {"--no-digits", "--need-digit", "--count", "20"},
                 20,
                 8,
                 8,
                 Capitals + Smalls,
                 {}},
        GoodCase{"LastSwitchWins",
                 {"--symbols", "--no-symbols", "--no-digits", "--digits", "--count", "20"},
                 20,
                 8,
                 8,
                 Capitals + Smalls + Digits,
                 {}},
        GoodCase{"ExcludedCharacters",
                 {"--exclude", "aeiouAEIOU02468", "--count", "50"},
                 50,
                 8,
                 8,
                 "BCDFGHJKLMNPQRSTVWXYZbcdfghjklmnpqrstvwxyz13579",
                 {}},
        GoodCase{"NoLookAlikes",
                 {"--no-look-alikes", "--symbols", "--length", "20", "--count", "50"},
                 50,
                 20,
                 20,
                 "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789!\"#$%&'()=^~\\@`[]{};:<>?/*-+.,_ ",
                 {}},
        // An exclusion that leaves a required kind some characters: they are the ones required.
        GoodCase{
            "RequiredKindReduced",
            {"--exclude", "1234567", "--no-look-alikes", "--need-digit", "--length", "2", "--count", "100"},
            100,
            2,
            2,
            "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz89",
            {"89"}},
        GoodCase{"CountZero", {"--count", "0"}, 0, 0, 0, "", {}},
        GoodCase{"LengthZero", {"--length", "0", "--count", "3"}, 3, 0, 0, "", {}},
        // Only the needs in force ask for a place: this one's kind is off.
        GoodCase{"ANeedOfAKindThatIsOffTakesNoPlace",
                 {"--length", "1", "--no-digits", "--need-digit", "--need-letter", "--count", "20"},
                 20,
                 1,
                 1,
                 Capitals + Smalls,
                 {}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

TEST(PelloxCli, ManyPasswordsArriveWhole)
{
    const CliRun run = RunCli({"--length", "16", "--count", "100000"});
    ASSERT_EQ(run.status, 0);
    // Each password takes 16 characters and a line end, so the whole is 1,700,000 bytes; anything
    // lost or doubled between two writes changes that number.
    EXPECT_EQ(run.out.size(), 100000u * 17);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 100000u);
    EXPECT_TRUE(
        std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.size() == 16; }));
}

TEST(PelloxCli, NoCharacterAvailableIsStatusOne)
{
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"--letters", "none", "--no-digits"},
             std::vector<std::string>{"--letters", "none", "--no-digits", "--symbols", "--symbol-mask",
                                      std::string(33, '0')},
             // Whatever the count: no password is asked for, and still none could be made.
             std::vector<std::string>{"--letters", "none", "--no-digits", "--count", "0"},
         }) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, StartsWith("pellox-cli: no character is available"));
        EXPECT_EQ(Lines(run.err).size(), 1u);
    }
}

// A full disk or a closed output, for passwords in one write or in many and for the usage:
// status 1 and one line that says the output failed, never a silent success.
TEST(PelloxCli, AnOutputThatCannotBeWrittenIsStatusOne)
{
    // The device is not there on every system. The skip takes the closed-output runs with it.
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    for (const Output output : {Output::DeviceFull, Output::Closed}) {
        // A single password can wait in a buffer until the program ends, so its failure may show
        // only in the last flush. 200000 passwords of 17 bytes are 3,400,000 bytes, far more than
        // such a buffer usually holds, so there the failure comes in the middle of the work.
        for (const std::vector<std::string>& args : {
                 std::vector<std::string>{},
                 std::vector<std::string>{"--length", "16", "--count", "200000"},
                 std::vector<std::string>{"--help"},
                 std::vector<std::string>{"--version"},
             }) {
            // The loops run many cases inside one test, so this text tells in a failure message
            // which output and which arguments were in use.
            std::string shown = output == Output::Closed ? "closed output:" : "/dev/full:";
            for (const std::string& arg : args) {
                shown += " " + arg;
            }
            const CliRun run = RunCli(args, output);
            EXPECT_EQ(run.status, 1) << shown;
            EXPECT_THAT(run.err, StartsWith("pellox-cli: cannot write the output: ")) << shown;
            // However many writes fail, the error is reported once.
            EXPECT_EQ(Lines(run.err).size(), 1u) << shown << ": " << run.err;
        }
    }
}

// One run of --entropy: args are added after that option, and line is the whole expected output
// without its line end.
struct EntropyCase {
    const char* name;
    std::vector<std::string> args;
    std::string line;
};

void PrintTo(const EntropyCase& c, std::ostream* os) { *os << c.name; }

class PelloxCliEntropy : public testing::TestWithParam<EntropyCase> {};

// One line, the entropy and the min-entropy with two decimals, and no password.
TEST_P(PelloxCliEntropy, PrintsTheTwoFiguresOfTheChoices)
{
    const EntropyCase& c = GetParam();
    std::vector<std::string> args{"--entropy"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PelloxCliEntropy,
    testing::Values(
        // 8 * log2 62 = 47.634 for both.
        EntropyCase{"DefaultRecord", {}, "47.63 47.63"},
        // Two positions, two kinds: a letter and a digit in either order, log2 (2 * 52 * 10).
        EntropyCase{
            "EachRequiredKindInAPlace", {"--length", "2", "--need-letter", "--need-digit"}, "10.02 10.02"},
        // Three positions, three kinds in any of 6 orders: log2 (6 * 52 * 10 * 33).
        EntropyCase{"ThreePositionsThreeKinds",
                    {"--length", "3", "--symbols", "--need-letter", "--need-digit", "--need-symbol"},
                    "16.65 16.65"},
        // Lengths 0 and 1 equally likely: 1 + log2 62 / 2, and the empty text has half the chance.
        EntropyCase{"ReversedRangeFromZero", {"--range", "1", "0"}, "3.98 1.00"},
        EntropyCase{"OnlyTheBlank",
                    {"--letters", "none", "--no-digits", "--symbols", "--symbol-mask",
                     "000000000000000000000000000000001", "--length", "30"},
                    "0.00 0.00"},
        EntropyCase{"LengthZero", {"--length", "0"}, "0.00 0.00"},
        // 8 * log2 56: four letters and two digits fewer.
        EntropyCase{"NoLookAlikes", {"--no-look-alikes"}, "46.46 46.46"},
        // A letter and one of the three digits left, in either order: log2 (2 * 52 * 3).
        EntropyCase{"ReducedRequiredDigit",
                    {"--exclude", "0123456", "--length", "2", "--need-digit", "--need-letter"},
                    "8.29 8.29"}),
    [](const testing::TestParamInfo<EntropyCase>& info) { return info.param.name; });

TEST(PelloxCli, EntropyOfAReversedRangeIsThatOfTheOrderedOne)
{
    const CliRun ordered = RunCli({"--entropy", "--range", "5", "12", "--need-digit"});
    const CliRun reversed = RunCli({"--entropy", "--range", "12", "5", "--need-digit"});
    EXPECT_EQ(ordered.status, 0);
    // Two empty outputs would be equal as well, so the ordered run has to show its one line of
    // figures.
    EXPECT_EQ(Lines(ordered.out).size(), 1u);
    EXPECT_EQ(reversed.out, ordered.out);
}

TEST(PelloxCli, EntropyWithNoCharacterAvailableIsStatusOne)
{
    // With nothing to draw from there are no figures to give: --entropy ends with the same message
    // and status as composing does, not with 0.00.
    const CliRun run = RunCli({"--entropy", "--letters", "none", "--no-digits"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("pellox-cli: no character is available"));
    EXPECT_EQ(Lines(run.err).size(), 1u);
}

// The 3 is a sound count, so it is the combination that is refused. Status 2 stands for options
// that are refused, status 1 for a run whose options were taken but which could not be carried
// out.
TEST(PelloxCli, EntropyTakesNoCount)
{
    const CliRun run = RunCli({"--entropy", "--count", "3"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("--count"));
}

// The name and the project's version on one line, wherever --version stands among options
// that are sound; nothing is composed. The usage lists it.
TEST(PelloxCli, VersionPrintsTheNameAndTheVersion)
{
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"--version"},
             std::vector<std::string>{"--length", "12", "--version"},
             std::vector<std::string>{"--version", "--count", "3"},
         }) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0) << args.front();
        // PELLOX_VERSION is a string literal that the compiler joins to its neighbours, so the
        // program must report the version that this test was built with.
        EXPECT_EQ(run.out, "pellox-cli " PELLOX_VERSION "\n") << args.front();
        EXPECT_EQ(run.err, "");
    }
    // The line end and the two blanks in front make sure that --version has an entry of its own in
    // the usage and is not merely mentioned in another option's text.
    EXPECT_THAT(RunCli({"--help"}).out, HasSubstr("\n  --version "));
}

// The symbol mask that allows symbol index alone, 1 to 33.
std::string MaskOfOnly(std::size_t index)
{
    std::string mask(33, '0');
    mask[index - 1] = '1';
    return mask;
}

// One command line that must be refused. The named text may stand anywhere in the message, so it
// can be an option's name alone or a whole phrase.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    std::string named; // the part of the message that names the problem
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class PelloxCliBadOptions : public testing::TestWithParam<BadCase> {};

// One line on stderr naming the problem and pointing to --help, nothing on stdout, status 2.
TEST_P(PelloxCliBadOptions, AreRefusedWithStatusTwo)
{
    const BadCase& c = GetParam();
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_THAT(run.err, StartsWith("pellox-cli: "));
    EXPECT_THAT(run.err, HasSubstr(c.named));
    EXPECT_THAT(run.err, HasSubstr("--help"));
}

INSTANTIATE_TEST_SUITE_P(
    Options, PelloxCliBadOptions,
    testing::Values(
        BadCase{"UnknownOption", {"--colour"}, "--colour"},
        BadCase{"StrayWord", {"--length", "8", "extra"}, "extra"},
        BadCase{"MissingNumber", {"--length"}, "--length"},
        BadCase{"MalformedNumber", {"--length", "12abc"}, "'12abc' is not a whole number"},
        BadCase{"HexNumber", {"--length", "0x10"}, "'0x10' is not a whole number"},
        BadCase{"LengthTooLong", {"--length", "1000"}, "--length: 1000 is above 999"},
        BadCase{"NegativeLength", {"--length=-1"}, "--length: -1 is negative"},
        BadCase{"RangeWithOneBound", {"--range", "5"}, "--range"},
        BadCase{"RangeBoundTooHigh", {"--range", "1", "1000"}, "--range: 1000 is above 999"},
        BadCase{"RangeBoundMalformed", {"--range", "x", "3"}, "'x' is not a whole number"},
        BadCase{"LengthAndRange", {"--length", "5", "--range", "1", "2"}, "--range"},
        BadCase{"NegativeCount", {"--count=-1"}, "--count: -1 is negative"},
        BadCase{"MalformedCount", {"--count", "many"}, "--count: 'many' is not a whole number"},
        BadCase{"UnknownCase", {"--letters", "title"}, "--letters"},
        BadCase{"ShortMask", {"--symbol-mask", "0101"}, "--symbol-mask"},
        BadCase{"MaskOfOtherCharacters", {"--symbol-mask", std::string(32, '1') + "2"}, "--symbol-mask"},
        // Exclusions that empty a required kind, or every kind on, name which did it to which.
        BadCase{"RequiredDigitsExcluded",
                {"--exclude", "0123456789", "--need-digit"},
                "--exclude takes out every digit, and a digit is required"},
        BadCase{"RequiredSymbolLookedAlike",
                {"--symbols", "--symbol-mask", MaskOfOnly(14), "--need-symbol", "--no-look-alikes"},
                "--no-look-alikes takes out every symbol, and a symbol is required"},
        BadCase{"RequiredDigitsExcludedByBoth",
                {"--exclude", "23456789", "--no-look-alikes", "--need-digit"},
                "--exclude and --no-look-alikes take out every digit, and a digit is required"},
        BadCase{"TwoRequiredKindsEmptiedByTwoExclusions",
                {"--letters", "upper", "--symbols", "--symbol-mask", MaskOfOnly(14), "--need-letter",
                 "--need-symbol", "--exclude", "ABCDEFGHJKLMNPQRSTUVWXYZ", "--no-look-alikes"},
                "--exclude and --no-look-alikes take out every letter, and a letter is required; "
                "--no-look-alikes takes out every symbol, and a symbol is required"},
        // An option's value is never the next option; one that begins with - is given after =.
        BadCase{"ExcludeBeforeAnExclusion",
                {"--exclude", "--no-look-alikes", "--length", "30"},
                "--exclude takes CHARS, and --no-look-alikes begins with -"},
        BadCase{"ExcludeBeforeANeed",
                {"--exclude", "--need-digit", "--letters", "upper", "--length", "4"},
                "--exclude takes CHARS, and --need-digit begins with -"},
        BadCase{"ExcludeBeforeStored", {"--exclude", "--stored"}, "--exclude takes CHARS, and --stored"},
        BadCase{"ExcludeBeforeEntropy", {"--exclude", "--entropy"}, "--exclude takes CHARS, and --entropy"},
        BadCase{"ExcludeBeforeHelp", {"--exclude", "--help"}, "given as --exclude=VALUE"},
        BadCase{"LengthBeforeANegativeNumber", {"--length", "-1"}, "--length takes N, and -1 begins with -"},
        BadCase{"SecondRangeBoundAnOption",
                {"--range", "3", "--need-digit"},
                "--range takes A B, and --need-digit"},
        // A flag takes no value, and is named as it was spelled.
        BadCase{"StoredWithAValue", {"--stored=no"}, "--stored=no: --stored takes no value"},
        BadCase{"EntropyWithAValue", {"--entropy=0"}, "--entropy=0: --entropy takes no value"},
        BadCase{"LookAlikesWithAValue", {"--no-look-alikes=false"}, "--no-look-alikes takes no value"},
        BadCase{"NegatedSwitchWithAValue", {"--no-digits=x"}, "--no-digits=x: --no-digits takes no value"},
        // A length without a place for each required kind in force is refused, not shortened.
        BadCase{"LengthTooShortForTheRequiredKinds",
                {"--length", "2", "--symbols", "--need-letter", "--need-digit", "--need-symbol"},
                "a length of 2 leaves no room for a letter, a digit and a symbol, which are required"},
        BadCase{"RangeTooShortAtItsShorterEnd",
                {"--range", "5", "1", "--need-letter", "--need-digit"},
                "the range's shorter end, 1, leaves no room for a letter and a digit, which are required"},
        BadCase{"LengthZeroWithARequiredKind",
                {"--length", "0", "--need-letter", "--count", "0"},
                "a length of 0 leaves no room for a letter, which is required"},
        BadCase{"EntropyOfALengthTooShort",
                {"--entropy", "--length", "1", "--need-letter", "--need-digit"},
                "a length of 1 leaves no room for a letter and a digit"},
        BadCase{
            "EveryKindExcluded",
            {"--letters", "none", "--symbols", "--symbol-mask", MaskOfOnly(1), "--exclude", "!0123456789"},
            "--exclude takes out every digit and symbol: no character is left"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// One run at a limit or just beyond it. When count is 0 there are no lines to measure, so length
// then has no effect.
struct BoundCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;    // what the errors start with, after "pellox-cli: "; empty: no error at all
    std::size_t count;  // passwords printed
    std::size_t length; // and the length of each
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class PelloxCliBounds : public testing::TestWithParam<BoundCase> {};

// Each bounded option takes its lowest and its highest value, and refuses the first beyond.
TEST_P(PelloxCliBounds, TakeTheirEndsAndRefuseWhatLiesBeyond)
{
    const BoundCase& c = GetParam();
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.err.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_THAT(run.err, StartsWith("pellox-cli: " + c.err));
    }
    const auto lines = Lines(run.out);
    // For a refused option the count is 0, so this also shows that nothing was printed before the
    // error. A password of length 0 still counts as one line, as LengthLowest and RangeLowest
    // expect.
    EXPECT_EQ(lines.size(), c.count);
    for (const std::string& password : lines) {
        EXPECT_EQ(password.size(), c.length);
    }
}

// The next number up, which CountAbove uses, does not fit into 64 signed bits. The program must
// therefore notice it while reading the digits, and its message has to show the number as it was
// given.
const std::string MostCount = "9223372036854775807"; // the largest 64-bit signed number

INSTANTIATE_TEST_SUITE_P(
    Limits, PelloxCliBounds,
    testing::Values(
        BoundCase{"LengthLowest", {"--length", "0"}, 0, "", 1, 0},
        BoundCase{"LengthHighest", {"--length", "999"}, 0, "", 1, 999},
        BoundCase{"LengthBelow", {"--length=-1"}, 2, "--length: -1 is negative", 0, 0},
        BoundCase{"LengthAbove", {"--length", "1000"}, 2, "--length: 1000 is above 999", 0, 0},
        BoundCase{"RangeLowest", {"--range", "0", "0"}, 0, "", 1, 0},
        BoundCase{"RangeHighest", {"--range", "999", "999"}, 0, "", 1, 999},
        BoundCase{"RangeFirstBelow", {"--range=-1", "0"}, 2, "--range: -1 is negative", 0, 0},
        BoundCase{
            "RangeSecondBelow", {"--range", "0", "-1"}, 2, "--range takes A B, and -1 begins with -", 0, 0},
        BoundCase{"RangeFirstAbove", {"--range", "1000", "999"}, 2, "--range: 1000 is above 999", 0, 0},
        BoundCase{"RangeSecondAbove", {"--range", "999", "1000"}, 2, "--range: 1000 is above 999", 0, 0},
        BoundCase{"CountLowest", {"--count", "0"}, 0, "", 0, 0},
        // Taken, and then no character is there to draw: the count got past the options.
        BoundCase{"CountHighest",
                  {"--count", MostCount, "--letters", "none", "--no-digits"},
                  1,
                  "no character is available",
                  0,
                  0},
        BoundCase{"CountBelow", {"--count=-1"}, 2, "--count: -1 is negative", 0, 0},
        BoundCase{"CountAbove",
                  {"--count", "9223372036854775808"},
                  2,
                  "--count: 9223372036854775808 is above " + MostCount,
                  0,
                  0},
        BoundCase{"MaskOfEverySymbol",
                  {"--symbol-mask", std::string(33, '1'), "--letters", "none", "--no-digits", "--symbols"},
                  0,
                  "",
                  1,
                  8},
        BoundCase{"MaskOneShort", {"--symbol-mask", std::string(32, '1')}, 2, "--symbol-mask", 0, 0},
        BoundCase{"MaskOneLong", {"--symbol-mask", std::string(34, '1')}, 2, "--symbol-mask", 0, 0}),
    [](const testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

TEST(PelloxCli, HelpPrintsTheUsage)
{
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, StartsWith("Usage: pellox-cli [OPTIONS]\n"));
    for (const char* option :
         {"\n  --stored ", "\n  --length N ", "\n  --range A B ", "\n  --letters CASE ",
          "\n  --digits, --no-digits ", "\n  --symbols, --no-symbols ", "\n  --symbol-mask MASK ",
          "\n  --exclude CHARS ", "\n  --no-look-alikes ", "\n  --need-letter, --no-need-letter\n",
          "\n  --need-digit, --no-need-digit\n", "\n  --need-symbol, --no-need-symbol\n", "\n  --count N ",
          "\n  --entropy ", "\n  -h, --help ", "\n  --version "}) {
        EXPECT_THAT(run.out, HasSubstr(option));
    }
    // The limits that the options check and the composition keeps, the default record, and the
    // characters that --no-look-alikes takes out.
    EXPECT_THAT(run.out, HasSubstr("Every password has N characters, 0 to 999 (default 8).\n"));
    EXPECT_THAT(run.out, HasSubstr("is drawn anew from A to B, each 0 to 999."));
    EXPECT_THAT(run.out, HasSubstr("or none (default both).\n"));
    EXPECT_THAT(run.out, HasSubstr("Digits may appear, or not (default on).\n"));
    EXPECT_THAT(run.out, HasSubstr("Symbols may appear, or not (default off).\n"));
    EXPECT_THAT(run.out, HasSubstr("misread for one another: 0 O o 1\n"));
    // How a value that begins with - is given.
    EXPECT_THAT(run.out, HasSubstr(" --exclude=-+"));
    EXPECT_THAT(run.out, HasSubstr("-log2 of the"));
    // Every line fits a terminal of 100 columns.
    for (const std::string& line : Lines(run.out)) {
        EXPECT_LE(line.size(), 100u) << line;
    }
}

struct EchoCase {
    const char* name;
    std::string argument;
    std::string shown; // what of it the message shows
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class PelloxCliEcho : public testing::TestWithParam<EchoCase> {};

// A wrong argument is echoed in the one-line message the same in every form of its option, a
// long one only in part, cut where a character starts, and with nothing a terminal acts on, so
// that the line stays readable, valid UTF-8 and cannot be forged on screen.
TEST_P(PelloxCliEcho, ShowsAWrongArgumentAtAReadableLength)
{
    const EchoCase& c = GetParam();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{c.argument}, std::vector<std::string>{"--letters", c.argument},
          std::vector<std::string>{"--letters=" + c.argument}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_THAT(run.err, HasSubstr(" " + c.shown + " ")) << run.err;
        EXPECT_LT(run.err.size(), 200u);
        EXPECT_EQ(std::count_if(run.err.begin(), run.err.end(),
                                [](char b) { return static_cast<unsigned char>(b) < 0x20 || b == 0x7f; }),
                  1)
            << "only the line break at its end: " << run.err;
    }
}

const std::string Forty(40, 'x');

INSTANTIATE_TEST_SUITE_P(
    Arguments, PelloxCliEcho,
    testing::Values(EchoCase{"ShortKeptWhole", "title", "title"}, EchoCase{"LongestKeptWhole", Forty, Forty},
                    EchoCase{"LongCut", Forty + std::string(120000, 'y'), Forty + "..."},
                    // 13 characters of three bytes are 39 bytes; the 14th would pass the cut.
                    EchoCase{"MultiByteCutBetweenCharacters",
                             [] {
                                 std::string text;
                                 for (int i = 0; i < 20; ++i) {
                                     text += "\u3042";
                                 }
                                 return text;
                             }(),
                             [] {
                                 std::string text;
                                 for (int i = 0; i < 13; ++i) {
                                     text += "\u3042";
                                 }
                                 return text + "...";
                             }()},
                    EchoCase{"CarriageReturnAndEscape", "x\r\x1b[2Kdone", "x\\r\\x1b[2Kdone"},
                    EchoCase{"LineBreak", "two\nlines", "two\\nlines"},
                    // The C1 control CSI, a right-to-left override, and bytes of no character.
                    EchoCase{"InvisibleControls", "a\u009b2Jb\u202ec\xff\xc3",
                             "a\\xc2\\x9b2Jb\\xe2\\x80\\xaec\\xff\\xc3"},
                    // 10 escapes of 4 bytes fill the 40; the 11th would pass the cut.
                    EchoCase{"EscapesCutWhole", std::string(20, '\x1b'),
                             [] {
                                 std::string text;
                                 for (int i = 0; i < 10; ++i) {
                                     text += "\\x1b";
                                 }
                                 return text + "...";
                             }()}),
    [](const testing::TestParamInfo<EchoCase>& info) { return info.param.name; });

// The runs of one test find the window's settings in a scratch configuration folder, which
// XDG_CONFIG_HOME names; the settings file is there only when a test writes it.
class PelloxCliStored : public pellox::ScratchConfigTest {};

// The window's choices: a range from 12 down to 5, capitals only, the symbol "#" alone, and a
// letter and a symbol required.
const std::string WindowChoices = "[Pellox]\r\nNumOption=1\r\nFixNumber=30\r\nStNumber=12\r\nEdNumber=5\r\n"
                                  "Alpha=1\r\nNumeric=0\r\nMark=1\r\nAlphaNeed=1\r\nNumericNeed=0\r\n"
                                  "MarkNeed=1\r\nAlphaCase=0\r\nMarkString=001\r\n";

// One run of --stored with a given settings file. The nested case carries the further arguments
// and what the passwords must look like; the outer name is the one used for the test.
struct StoredCase {
    const char* name;
    std::string file; // empty: no settings file at all
    GoodCase run;     // its arguments follow --stored
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

// The scratch folder's fixture is already a GoogleTest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would bring in testing::Test a second time.
class PelloxCliStoredRuns : public PelloxCliStored, public testing::WithParamInterface<StoredCase> {};

TEST_P(PelloxCliStoredRuns, ComposeWithTheWindowsChoices)
{
    const StoredCase& c = GetParam();
    // An empty text writes nothing, so that case runs with the file missing, not with an empty
    // file.
    if (!c.file.empty()) {
        WriteFile(c.file);
    }
    std::vector<std::string> args{"--stored"};
    args.insert(args.end(), c.run.args.begin(), c.run.args.end());
    ExpectPasswords(RunCli(args), c.run);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PelloxCliStoredRuns,
    testing::Values(
        StoredCase{
            "NoFileGivesTheDefaults", "", {"", {"--count", "20"}, 20, 8, 8, Capitals + Smalls + Digits, {}}},
        StoredCase{"EveryChoiceOfTheWindow",
                   WindowChoices,
                   {"", {"--count", "200"}, 200, 5, 12, Capitals + "#", {Capitals, "#"}}},
        // The window's fields drop a minus, and its spinners bring the lengths within 1 to 100.
        StoredCase{"LengthsAsTheWindowComesUpWithThem",
                   "[Pellox]\nFixNumber=500\n",
                   {"", {"--count", "5"}, 5, 100, 100, Capitals + Smalls + Digits, {}}},
        StoredCase{"ARangeAsTheWindowComesUpWithIt",
                   "[Pellox]\nNumOption=1\nStNumber=0\nEdNumber=-3\n",
                   {"", {"--count", "200"}, 200, 1, 3, Capitals + Smalls + Digits, {}}},
        StoredCase{"OptionsOverrideWhatTheyName",
                   WindowChoices,
                   {"",
                    {"--length", "20", "--letters", "lower", "--digits", "--need-digit", "--no-need-symbol",
                     "--no-symbols", "--count", "100"},
                    100,
                    20,
                    20,
                    Smalls + Digits,
                    {Smalls, Digits}}},
        StoredCase{"ARangeOverridesAStoredFixedLength",
                   "[Pellox]\nFixNumber=30\n",
                   {"", {"--range", "2", "3", "--count", "50"}, 50, 2, 3, Capitals + Smalls + Digits, {}}},
        StoredCase{"ExclusionsApplyOverTheStoredChoices",
                   WindowChoices,
                   {"",
                    {"--no-look-alikes", "--exclude", "ABC", "--count", "200"},
                    200,
                    5,
                    12,
                    "DEFGHJKLMNPQRSTUVWXYZ#",
                    {"DEFGHJKLMNPQRSTUVWXYZ", "#"}}},
        StoredCase{"AMaskOverridesTheStoredOne",
                   WindowChoices,
                   {"",
                    {"--symbol-mask", std::string(32, '0') + "1", "--letters", "none", "--length", "6"},
                    1,
                    6,
                    6,
                    " ",
                    {}}}),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

// --letters with a case turns stored letters back on.
TEST_F(PelloxCliStored, ALetterCaseTurnsTheStoredLettersOn)
{
    WriteFile("[Pellox]\nAlpha=0\n");
    const CliRun run = RunCli({"--stored", "--letters", "upper", "--count", "50"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find_first_not_of(Capitals + Digits + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find_first_of(Capitals), std::string::npos) << run.out;
}

// An exclusion that empties a stored required kind is refused as it is for options.
TEST_F(PelloxCliStored, AnExclusionThatEmptiesAStoredRequiredKindIsStatusTwo)
{
    WriteFile(WindowChoices);
    const CliRun run = RunCli({"--stored", "--exclude", "#"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err,
                StartsWith("pellox-cli: --exclude takes out every symbol, and a symbol is required"));
}

// The stored choices and the same choices as options are worth the same: the one mapping from the
// stored values reaches every choice the figures depend on.
TEST_F(PelloxCliStored, TheChoicesAreWorthWhatTheSameOptionsAre)
{
    // The file and the options below say the same: AlphaCase=1 is --letters lower, and digits are
    // on in both. The stored mask may be short, and its five ones leave the other symbols off; the
    // option demands all 33 positions, so 28 zeros fill it up.
    WriteFile("[Pellox]\nNumOption=1\nStNumber=3\nEdNumber=9\nAlpha=1\nNumeric=1\nMark=1\nAlphaNeed=1\n"
              "NumericNeed=0\nMarkNeed=1\nAlphaCase=1\nMarkString=11111\n");
    const CliRun stored = RunCli({"--stored", "--entropy"});
    const CliRun given =
        RunCli({"--entropy", "--range", "3", "9", "--letters", "lower", "--symbols", "--symbol-mask",
                "11111" + std::string(28, '0'), "--need-letter", "--need-symbol"});
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out, given.out);
    // Two runs that both ignored their choices would be equal too. Figures other than those of the
    // default record show that the choices were taken in.
    EXPECT_NE(stored.out, RunCli({"--entropy"}).out);
}

// --stored reads and never writes: the file keeps its bytes and its time, nothing is put beside
// it, and with no file no file or folder appears.
TEST_F(PelloxCliStored, LeavesTheSettingsAsTheyWere)
{
    WriteFile(WindowChoices);
    const timespec past[2] = {{978307200, 0}, {978307200, 0}}; // 2001-01-01
    ASSERT_EQ(utimensat(AT_FDCWD, filePath.c_str(), past, 0), 0);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--stored", "--count", "3"},
                                                 std::vector<std::string>{"--stored", "--entropy"}}) {
        EXPECT_EQ(RunCli(args).status, 0);
    }
    EXPECT_EQ(ReadFile(), WindowChoices);
    struct stat after = {};
    ASSERT_EQ(stat(filePath.c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, past[1].tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, 0);
    EXPECT_EQ(FilesInConfigDir(), std::vector<std::string>{"Harvane.ini"});

    std::filesystem::remove_all(configDir);
    EXPECT_EQ(RunCli({"--stored"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(configDir));
}

// Choices that are there and cannot be read are never taken for no choices: that would give
// the first-run passwords, weaker than the ones the user chose. Only a missing file gives them.
struct UnreadableCase {
    const char* name;
    std::function<void(const pellox::ScratchConfigTest& t)> prepare;
    bool asOrdinaryUser;    // permissions bind every user but the superuser
    const char* failedPath; // relative to the configuration folder; nothing: the defaults apply
    const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class PelloxCliUnreadable : public PelloxCliStored, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(PelloxCliUnreadable, IsStatusOneWithTheFileAndTheReason)
{
    const UnreadableCase& c = GetParam();
    std::filesystem::create_directories(configDir);
    c.prepare(*this);
    const auto check = [&] {
        const CliRun run = RunCli({"--stored"});
        if (c.failedPath == nullptr) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(Lines(run.out).size(), 1U);
            EXPECT_EQ(run.out.size(), 9U) << run.out;
            EXPECT_EQ(run.err, "");
            return;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "pellox-cli: cannot read the window's choices: " + configDir + "/" + c.failedPath +
                               ": " + c.reason + "\n");
    };
    if (c.asOrdinaryUser) {
        cliProgram = root + "/pellox-cli";
        std::filesystem::copy_file(PELLOX_CLI_PATH, cliProgram);
        AsOrdinaryUser(check);
        cliProgram = PELLOX_CLI_PATH;
    } else {
        RunInChild(check, false, 10);
    }
}

// A path from the environment is shown on the message's one line, its control characters escaped.
TEST_F(PelloxCliStored, AnUnreadablePathIsShownOnOneLine)
{
    const std::string folder = root + "/a\nb\x1b[2K";
    std::filesystem::create_directories(folder + "/Harvane.ini");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    const CliRun run = RunCli({"--stored"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "pellox-cli: cannot read the window's choices: " + root +
                           "/a\\nb\\x1b[2K/Harvane.ini: not a regular file\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, PelloxCliUnreadable,
    testing::Values(UnreadableCase{"AFileTheUserMayNotRead",
                                   [](auto& t) {
                                       t.WriteFile(WindowChoices);
                                       chmod(t.filePath.c_str(), 0200);
                                   },
                                   true, "Harvane.ini", "Permission denied"},
                    UnreadableCase{"AFolderTheUserMayNotSearch",
                                   [](auto& t) {
                                       t.WriteFile(WindowChoices);
                                       chmod(t.configDir.c_str(), 0600);
                                   },
                                   true, "Harvane.ini", "Permission denied"},
                    UnreadableCase{"AFolderInTheFilesPlace",
                                   [](auto& t) { std::filesystem::create_directories(t.filePath); }, false,
                                   "Harvane.ini", "not a regular file"},
                    UnreadableCase{"ADeviceInTheFilesPlace",
                                   [](auto& t) { std::filesystem::create_symlink("/dev/zero", t.filePath); },
                                   false, "Harvane.ini", "not a regular file"},
                    UnreadableCase{"AFifoInTheFilesPlace",
                                   [](auto& t) { ASSERT_EQ(mkfifo(t.filePath.c_str(), 0600), 0); }, false,
                                   "Harvane.ini", "not a regular file"},
                    UnreadableCase{"AFileOverTheSizeLimit",
                                   [](auto& t) {
                                       t.WriteFile(WindowChoices + std::string(pellox::SettingsFileCap, ';'));
                                   },
                                   false, "Harvane.ini", pellox::TooLargeReason},
                    UnreadableCase{"NoFileAtAll", [](auto&) {}, false, nullptr, nullptr},
                    UnreadableCase{
                        "ALinkToNothing",
                        [](auto& t) { std::filesystem::create_symlink("missing.ini", t.filePath); }, false,
                        nullptr, nullptr}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

} // namespace
