#pragma once
// RandomSource over the operating system's cryptographic generator; never a clock or a PRNG.

#include "RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pellox {

class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource() = default;
    ~SystemRandomSource() override;
    SystemRandomSource(const SystemRandomSource&) = delete;
    SystemRandomSource& operator=(const SystemRandomSource&) = delete;

    void Reseed() override;
    std::uint32_t Draw(std::uint32_t n) override;
};

} // namespace pellox
