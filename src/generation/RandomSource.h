#pragma once
// The source every password draws on: re-seeded before each composition, then uniform draws.

#include <cstdint>
#include <span>
#include <string_view>

namespace pellox {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Makes the coming draws independent of every earlier one.
    virtual void Reseed() = 0;
    // A whole number from 0 to n - 1, each equally likely; n is at least 1.
    virtual std::uint32_t Draw(std::uint32_t n) = 0;
    // Fills a run of positions that share one pool, first position first: each gets
    // pool[Draw(pool.size())]. A source may take the run in one pass, but it must give exactly
    // what these draws give. pool is not empty.
    virtual void FillFromPool(std::span<char> run, std::string_view pool)
    {
        const auto bound = static_cast<std::uint32_t>(pool.size());
        for (char& position : run) {
            position = pool[Draw(bound)];
        }
    }
};

} // namespace pellox
