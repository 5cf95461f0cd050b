// pellox-cli's reading of its options over kept choices of the test's own.

#include "cli/CommandLine.h"
#include "generation/SymbolMaskText.h"

#include <gtest/gtest.h>

#include <string>

namespace pellox {
namespace {

// A refusal names every exclusion that emptied a kind, the kept choices' as well as the options'.
TEST(ParseCommandLine, NamesAKeptExclusionBesideAnOption)
{
    const auto keptLookAlikesOut = [] {
        GenerationSettings kept;
        kept.UseSymbols = kept.NeedSymbol = true;
        kept.SymbolMask = SymbolMaskFromText(std::string(13, '0') + "1"); // the vertical bar alone
        kept.ExcludeLookAlikes = true;
        return kept;
    };
    const char* const both[] = {"pellox-cli", "--stored", "--exclude", "|"};
    EXPECT_EQ(ParseCommandLine(4, both, keptLookAlikesOut).Problem,
              "--exclude and --stored's look-alikes take out every symbol, and a symbol is required");
    const char* const kept[] = {"pellox-cli", "--stored"};
    EXPECT_EQ(ParseCommandLine(2, kept, keptLookAlikesOut).Problem,
              "--stored's look-alikes takes out every symbol, and a symbol is required");
}

} // namespace
} // namespace pellox
