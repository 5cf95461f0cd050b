// Turns pellox-cli's passwords over the 32 symbols other than the blank into the bits they stand
// for, so that tools for random bit streams can judge them: each character is its place in that
// pool, five bits, first bit first; the line ends carry nothing. Any other character stops it
// with status 1, since it could not have come from that pool.
// Usage: pellox-symbol-bits --mask   prints the --symbol-mask of that pool, then
//        pellox-cli --letters none --no-digits --symbols --symbol-mask MASK ... | pellox-symbol-bits

#include "generation/Pools.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    pellox::GenerationSettings settings;
    std::string maskText;
    for (int i = 1; i <= pellox::SymbolSet::Count; ++i) {
        settings.SymbolMask[i] = pellox::SymbolTable[i].Code != ' ';
        maskText += settings.SymbolMask[i] ? '1' : '0';
    }
    if (argc > 1 && std::string_view(argv[1]) == "--mask") {
        std::printf("%s\n", maskText.c_str());
        return 0;
    }
    const std::string pool = pellox::BuildPools(settings).Symbols;
    if (pool.size() != 32) {
        std::fputs("pellox-symbol-bits: the symbols other than the blank are not 32\n", stderr);
        return 2;
    }
    std::array<int, 256> place;
    place.fill(-1);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        place[static_cast<unsigned char>(pool[i])] = static_cast<int>(i);
    }

    std::array<char, 1 << 16> in;
    std::string out;
    std::uint32_t bits = 0; // the bits not yet written, the oldest highest
    int held = 0;
    for (std::size_t got; (got = std::fread(in.data(), 1, in.size(), stdin)) > 0;) {
        out.clear();
        for (std::size_t i = 0; i < got; ++i) {
            const unsigned char c = static_cast<unsigned char>(in[i]);
            if (c == '\n') {
                continue;
            }
            if (place[c] < 0) {
                std::fprintf(stderr, "pellox-symbol-bits: '%c' (byte %u) is not one of the 32 symbols\n", c,
                             c);
                return 1;
            }
            bits = (bits << 5) | static_cast<std::uint32_t>(place[c]);
            held += 5;
            if (held >= 8) {
                held -= 8;
                out += static_cast<char>(bits >> held);
                bits &= (1u << held) - 1;
            }
        }
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) {
            return 1;
        }
    }
    return std::ferror(stdin) || std::fflush(stdout) != 0 ? 1 : 0;
}
