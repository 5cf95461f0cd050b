// The least work one pellox-cli run of equal-length passwords cannot avoid, as the yardstick for
// bench/compare-least-work: system bytes read 4 KiB at a time, each byte either kept (mapped to
// its character through a table, with no branch) or thrown away as a one-byte uniform draw would,
// and the lines written 1 MiB at a time. No composition, no reservation, no options.
// Usage: pellox-least-work LENGTH COUNT [--symbols]

#include "generation/Pools.h"
#include "generation/UniformDraw.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/random.h>
#include <unistd.h>

namespace {

constexpr std::size_t ReadSize = 4096;
constexpr std::size_t WriteSize = 1 << 20;

bool WriteAll(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, data, size);
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: pellox-least-work LENGTH COUNT [--symbols]\n", stderr);
        return 2;
    }
    const std::size_t length = std::strtoul(argv[1], nullptr, 10);
    const std::size_t count = std::strtoul(argv[2], nullptr, 10);
    const bool symbols = argc > 3 && std::string_view(argv[3]) == "--symbols";

    pellox::GenerationSettings settings;
    settings.UseSymbols = symbols;
    const std::string pool = pellox::BuildPools(settings).Combined;
    // Byte b stands for pool[b * n / 256], and is kept when its multiply-and-reject remainder is
    // not among the thrown-away values.
    const pellox::PoolByteTable table = pellox::MakePoolByteTable(pool);

    std::array<std::uint8_t, ReadSize> bytes{};
    std::size_t next = bytes.size();
    std::string out(WriteSize + length + 1, '\0');
    std::size_t filled = 0;
    for (std::size_t line = 0; line < count; ++line) {
        const std::size_t end = filled + length;
        while (filled < end) {
            if (next == bytes.size()) {
                if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
                    std::perror("pellox-least-work: getrandom");
                    return 1;
                }
                next = 0;
            }
            const std::uint8_t byte = bytes[next++];
            out[filled] = table.Character[byte];
            filled += table.Kept[byte];
        }
        out[filled++] = '\n';
        if (filled >= WriteSize) {
            if (!WriteAll(out.data(), filled)) {
                return 1;
            }
            filled = 0;
        }
    }
    return WriteAll(out.data(), filled) ? 0 : 1;
}
