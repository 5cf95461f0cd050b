// Long random runs of everything a user and the program can do to a field with random
// properties; after every step the field's rules must still hold.
#include "EntryDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pellox {
namespace {

TEST(NumberEntryInvariant, HoldsAfterEveryStepOfRandomRuns)
{
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int run = 0; run < 600; ++run) {
        std::vector<std::uint8_t> bytes(1500);
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        ByteReader in(bytes.data(), bytes.size());
        EntryDriver driver(in);
        std::vector<std::string> steps{driver.State()};
        ASSERT_EQ(driver.Violation(), std::nullopt) << "run " << run << " after loading";
        while (auto step = driver.Step(in)) {
            steps.push_back(*step + "  => " + driver.State());
            const auto broken = driver.Violation();
            if (broken) {
                std::string trail;
                for (std::size_t i = steps.size() > 12 ? steps.size() - 12 : 0; i < steps.size(); ++i) {
                    trail += "\n  " + steps[i];
                }
                trail += "\n  => " + driver.State();
                FAIL() << "run " << run << ", step " << steps.size() << ": " << *broken
                       << "\nlast steps:" << trail;
            }
        }
    }
}

} // namespace
} // namespace pellox
