#include "generation/ReserveSlot.h"

#include "ChiSquare.h"
#include "ScriptedRandomSource.h"
#include "generation/SystemRandomSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace pellox {
namespace {

using test::ScriptedRandomSource;
using testing::ElementsAreArray;

struct ReservationCase {
    const char* name;
    std::string before;
    char marker;
    std::vector<std::uint32_t> answers;
    std::string after;
    std::vector<std::string> bounds;
};

void PrintTo(const ReservationCase& c, std::ostream* os) { *os << c.name; }

class Reservation : public testing::TestWithParam<ReservationCase> {};

TEST_P(Reservation, MarksOnePositionWithTheGivenDraws)
{
    const ReservationCase& c = GetParam();
    ScriptedRandomSource random(c.answers);
    SlotTemplate slots = c.before;
    ReserveSlot(slots, c.marker, random);
    EXPECT_EQ(slots, c.after);
    EXPECT_THAT(random.Calls, ElementsAreArray(c.bounds));
    EXPECT_TRUE(random.AllAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reservation,
    testing::Values(
        ReservationCase{"NoPositionNoDraw", "", 'A', {}, "", {}},
        ReservationCase{"FirstDrawFree", "   ", 'A', {1}, " A ", {"3"}},
        ReservationCase{"RetriesAfterAHit", " A ", 'N', {1, 1, 0}, "NA ", {"3", "3", "3"}},
        // All three draws hit the letter: one more draw among the two free positions, and answer 1
        // is the second free one counting from the first position.
        ReservationCase{
            "AfterLengthHitsTakesAFreePosition", " A ", 'N', {1, 1, 1, 1}, " AN", {"3", "3", "3", "2"}},
        ReservationCase{"FreePositionsCountFromTheFirst",
                        "A M ",
                        'N',
                        {0, 2, 0, 2, 0},
                        "ANM ",
                        {"4", "4", "4", "4", "2"}},
        ReservationCase{"TwoPositionsBothHit", "A ", 'N', {0, 0, 0}, "AN", {"2", "2", "1"}},
        // No free position left: the last position drawn changes hands.
        ReservationCase{"FullTemplateTakesOverTheLastDraw", "AN", 'M', {0, 1}, "AM", {"2", "2"}},
        ReservationCase{"SinglePositionTakenOver", "A", 'N', {0}, "N", {"1"}}),
    [](const testing::TestParamInfo<ReservationCase>& info) { return info.param.name; });

struct ArrangementCase {
    std::size_t length;
    std::string markers;
    std::size_t arrangements; // length! / (length - markers)!
};

void PrintTo(const ArrangementCase& c, std::ostream* os) { *os << c.markers << " in " << c.length; }

class ReservationStatistics : public testing::TestWithParam<ArrangementCase> {};

// With the system's source every ordered placement of the required kinds is equally likely, so
// the reserved position of each kind is uniform over the positions it can take.
TEST_P(ReservationStatistics, EveryArrangementIsEquallyLikely)
{
    const ArrangementCase& c = GetParam();
    SystemRandomSource random;
    std::map<std::string, std::uint64_t> seen;
    const std::size_t runs = 2000 * c.arrangements;
    for (std::size_t run = 0; run < runs; ++run) {
        SlotTemplate slots(c.length, FreeSlot);
        for (const char marker : c.markers) {
            ReserveSlot(slots, marker, random);
        }
        ++seen[slots];
    }
    ASSERT_EQ(seen.size(), c.arrangements);
    std::vector<std::uint64_t> counts;
    for (const auto& [slots, count] : seen) {
        EXPECT_EQ(std::string(slots).find_first_not_of(FreeSlot + c.markers), std::string::npos);
        counts.push_back(count);
    }
    test::ExpectUniform(counts);
}

INSTANTIATE_TEST_SUITE_P(Placements, ReservationStatistics,
                         testing::Values(ArrangementCase{5, "A", 5}, ArrangementCase{2, "AN", 2},
                                         ArrangementCase{3, "AN", 6}, ArrangementCase{5, "AN", 20},
                                         ArrangementCase{4, "ANM", 24}));

} // namespace
} // namespace pellox
