#pragma once
// Pearson's chi-square check of counts against equal expected counts, with fixed critical values.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace pellox::test {

// The chi-square value that a correct generator exceeds with probability 1e-11 (the upper 1e-11
// quantile for df degrees of freedom, rounded up), so that the whole suite, with its few dozen
// checks, fails a correct generator far less often than once in 10^9 runs.
inline double ChiSquareCriticalValue(int degreesOfFreedom)
{
    static const std::map<int, double> table{
        {1, 46.33},   {2, 50.66},    {4, 57.45},    {5, 60.42},    {7, 65.89},     {9, 70.94},
        {19, 92.93},  {23, 100.86},  {32, 117.68},  {51, 150.31},  {61, 166.50},   {94, 217.03},
        {95, 218.51}, {254, 435.60}, {255, 436.90}, {256, 438.19}, {999, 1328.67},
    };
    const auto found = table.find(degreesOfFreedom);
    if (found == table.end()) {
        ADD_FAILURE() << "no critical value for " << degreesOfFreedom << " degrees of freedom";
        return 0;
    }
    return found->second;
}

inline double ChiSquare(const std::vector<std::uint64_t>& counts)
{
    std::uint64_t total = 0;
    for (const std::uint64_t count : counts) {
        total += count;
    }
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double sum = 0;
    for (const std::uint64_t count : counts) {
        const double deviation = static_cast<double>(count) - expected;
        sum += deviation * deviation / expected;
    }
    return sum;
}

// Every bin is equally likely: the counts pass the chi-square check at the fixed critical value.
inline void ExpectUniform(const std::vector<std::uint64_t>& counts)
{
    ASSERT_GE(counts.size(), 2u);
    EXPECT_LT(ChiSquare(counts), ChiSquareCriticalValue(static_cast<int>(counts.size()) - 1))
        << "over " << counts.size() << " bins";
}

} // namespace pellox::test
