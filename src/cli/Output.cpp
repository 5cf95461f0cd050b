#include "cli/Output.h"

#include "cli/ConsoleWrite.h"
#include "cli/ShownText.h"
#include "generation/ComposePassword.h"
#include "generation/MeasureEntropy.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace pellox {

namespace {

constexpr std::size_t OutputChunk = 1 << 20;

// errno still names what went wrong in the write or flush that failed.
int ReportWriteFailure(std::FILE* errors)
{
    return ReportFailure(errors, std::string("cannot write the output: ") + std::strerror(errno));
}

// The last of the output: written and flushed, so that a full disk or a closed stream is known
// before the exit status is.
int Finish(std::string_view text, std::FILE* out, std::FILE* errors)
{
    if (!WriteText(text, out) || std::fflush(out) != 0) {
        return ReportWriteFailure(errors);
    }
    return 0;
}

int ReportNoCharacter(std::FILE* errors)
{
    return ReportFailure(errors, "no character is available: turn on letters, digits or symbols "
                                 "(with at least one symbol allowed)");
}

} // namespace

int ReportFailure(std::FILE* errors, std::string_view message)
{
    // Escaped whole: a path or a system's reason may hold what a terminal would act on.
    WriteText("pellox-cli: " + Escaped(message) + "\n", errors);
    return 1;
}

int PrintUsage(std::string_view usage, std::FILE* out, std::FILE* errors)
{
    return Finish(usage, out, errors);
}

int PrintEntropy(const GenerationSettings& settings, std::FILE* out, std::FILE* errors)
{
    const std::optional<EntropyBits> bits = MeasureEntropy(settings);
    if (!bits) {
        return ReportNoCharacter(errors);
    }
    char line[64];
    const int size = std::snprintf(line, sizeof line, "%.2f %.2f\n", bits->Entropy, bits->MinEntropy);
    return Finish(std::string_view(line, static_cast<std::size_t>(size)), out, errors);
}

int PrintPasswords(const CommandLine& commandLine, RandomSource& random, std::FILE* out, std::FILE* errors)
{
    const Composer composer(commandLine.Settings);
    // Known before any password, so that the status is the same whatever the count, 0 too.
    if (!composer.CanCompose()) {
        return ReportNoCharacter(errors);
    }

    // Whole chunks go out in one write each, never one line at a time; each password is composed
    // in its place in the chunk, which a chunk's worth and one longest line never outgrow.
    const std::size_t capacity = OutputChunk + composer.LongestLength() + 1;
    const auto chunk = std::make_unique_for_overwrite<char[]>(capacity);
    const std::span<char> space(chunk.get(), capacity);
    std::size_t filled = 0;
    try {
        for (std::uint64_t i = 0; i < commandLine.Count; ++i) {
            const Composer::Written written = composer.ComposeAt(space.subspan(filled), random);
            filled += written.Length;
            space[filled++] = '\n';
            if (filled >= OutputChunk) {
                if (!WriteText(std::string_view(chunk.get(), filled), out)) {
                    return ReportWriteFailure(errors);
                }
                filled = 0;
            }
        }
    } catch (const std::exception& error) {
        // The system's random source failed: no password rather than a weaker one.
        return ReportFailure(errors, error.what());
    }
    return Finish(std::string_view(chunk.get(), filled), out, errors);
}

} // namespace pellox
