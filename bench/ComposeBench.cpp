// Passwords per second of ComposePassword with the system's random source, and the same number
// of raw bytes from that source as the baseline: how close composing runs to the source's speed.

#include "generation/ComposePassword.h"
#include "generation/Pools.h"
#include "generation/SystemRandomSource.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <sys/random.h>

namespace pellox {
namespace {

// The default record; with all symbols on (95 characters, a quarter of the bytes thrown away);
// and with every kind on and required (three reservations per password).
enum class Kinds { Default, SymbolsOn, AllRequired };

GenerationSettings Record(std::int32_t length, Kinds kinds)
{
    GenerationSettings settings;
    settings.FixedLength = length;
    settings.UseSymbols = kinds != Kinds::Default;
    if (kinds == Kinds::AllRequired) {
        settings.NeedLetter = settings.NeedDigit = settings.NeedSymbol = true;
    }
    return settings;
}

void Compose(benchmark::State& state, Kinds kinds)
{
    const GenerationSettings settings = Record(static_cast<std::int32_t>(state.range(0)), kinds);
    SystemRandomSource random;
    for (auto _ : state) {
        ComposeResult password = ComposePassword(settings, random);
        benchmark::DoNotOptimize(password);
    }
    state.SetItemsProcessed(state.iterations());
}

// The operating system's source alone: as many bytes per password as a composition of that
// length takes at least (one per character), read 4 KiB at a time like SystemRandomSource does.
void SystemBytes(benchmark::State& state)
{
    const auto perPassword = static_cast<std::size_t>(state.range(0));
    std::vector<unsigned char> buffer(4096);
    std::size_t used = buffer.size();
    for (auto _ : state) {
        for (std::size_t i = 0; i < perPassword; ++i) {
            if (used == buffer.size()) {
                if (getrandom(buffer.data(), buffer.size(), 0) != static_cast<ssize_t>(buffer.size())) {
                    state.SkipWithError("getrandom failed");
                    return;
                }
                used = 0;
            }
            benchmark::DoNotOptimize(buffer[used++]);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(SystemBytes)->Name("baseline/system_bytes")->Arg(8)->Arg(16)->Arg(64)->Arg(999);
BENCHMARK_CAPTURE(Compose, default_record, Kinds::Default)
    ->Name("compose/default_record")
    ->Arg(8)
    ->Arg(16)
    ->Arg(64)
    ->Arg(999);
BENCHMARK_CAPTURE(Compose, symbols_on, Kinds::SymbolsOn)
    ->Name("compose/symbols_on")
    ->Arg(8)
    ->Arg(16)
    ->Arg(64)
    ->Arg(999);
BENCHMARK_CAPTURE(Compose, all_kinds_required, Kinds::AllRequired)
    ->Name("compose/all_kinds_required")
    ->Arg(8)
    ->Arg(16)
    ->Arg(64)
    ->Arg(999);

// Whether a run stopped without a time: Benchmark 1.8 tells it by skipped, earlier ones by
// error_occurred.
template <typename R>
bool Stopped(const R& run)
{
    if constexpr (requires { run.skipped; }) {
        return run.skipped != decltype(run.skipped){};
    } else {
        return run.error_occurred;
    }
}

// Prints the usual table, then each composition against the raw bytes of the same length.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !Stopped(run)) {
                seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\ncomposition time / raw system bytes time, same length:\n");
        for (const char* kind : {"default_record", "symbols_on", "all_kinds_required"}) {
            for (const char* length : {"8", "16", "64", "999"}) {
                const auto compose = seconds_.find(std::string("compose/") + kind + "/" + length);
                const auto bytes = seconds_.find(std::string("baseline/system_bytes/") + length);
                if (compose != seconds_.end() && bytes != seconds_.end()) {
                    std::printf("  %-20s length %4s: %5.2fx\n", kind, length,
                                compose->second / bytes->second);
                }
            }
        }
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace
} // namespace pellox

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    pellox::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
