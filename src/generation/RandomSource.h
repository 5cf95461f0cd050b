#pragma once
// The source every password draws on: re-seeded before each composition, then uniform draws.

#include <cstdint>

namespace pellox {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Makes the coming draws independent of every earlier one.
    virtual void Reseed() = 0;
    // A whole number from 0 to n - 1, each equally likely; n is at least 1.
    virtual std::uint32_t Draw(std::uint32_t n) = 0;
};

} // namespace pellox
