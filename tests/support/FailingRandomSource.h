#pragma once
// A random source that draws from the system's until it is told to fail, and then fails as the
// system's does when its generator cannot be read.

#include "generation/SystemRandomSource.h"

#include <cerrno>
#include <cstdint>
#include <span>
#include <string_view>
#include <system_error>

namespace pellox::test {

class FailingRandomSource final : public RandomSource {
public:
    // What every draw throws while Failing is set.
    static std::system_error Failure()
    {
        return std::system_error(ENOSYS, std::generic_category(),
                                 "the system's random source (getrandom) failed");
    }

    void Reseed() override { system_.Reseed(); }

    std::uint32_t Draw(std::uint32_t n) override
    {
        if (Failing) {
            throw Failure();
        }
        return system_.Draw(n);
    }

    void FillFromPool(std::span<char> run, std::string_view pool) override
    {
        if (Failing) {
            throw Failure();
        }
        system_.FillFromPool(run, pool);
    }

    bool Failing = true;

private:
    SystemRandomSource system_;
};

} // namespace pellox::test
