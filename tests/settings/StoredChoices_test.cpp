#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace pellox {
namespace {

TEST(StoredLengthTest, TruncatesTowardZeroAndKeepsTheLow32Bits)
{
    EXPECT_EQ(StoredLength(7.9L), 7);
    EXPECT_EQ(StoredLength(0.0L), 0);
    EXPECT_EQ(StoredLength(-7.9L), -7);
    EXPECT_EQ(StoredLength(999.99L), 999);
    EXPECT_EQ(StoredLength(4294967301.5L), 5);         // 2^32 + 5
    EXPECT_EQ(StoredLength(2147483648.0L), INT32_MIN); // 2^31
    EXPECT_EQ(StoredLength(1e30L), -1);                // saturated at 2^63 - 1
    EXPECT_EQ(StoredLength(std::numeric_limits<long double>::quiet_NaN()), 0);
}

} // namespace
} // namespace pellox
