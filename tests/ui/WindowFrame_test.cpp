#include "ui/WindowFrame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pellox {
namespace {

struct PlacementCase {
    const char* what;
    QRect frame;
    QRect workArea;
    QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

class CentredFramePositionTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(CentredFramePositionTest, PutsTheFrameWhereItBelongs)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(CentredFramePosition(c.frame, c.workArea), c.expected) << c.what;
}

// The window's client area and frame on the screens the suite uses, work areas with a task bar
// at the top or the left or on a screen left of the first, and frames that do not fit.
INSTANTIATE_TEST_SUITE_P(
    Frames, CentredFramePositionTest,
    testing::Values(
        PlacementCase{"the client area alone, 1024x768", {0, 0, 418, 467}, {0, 0, 1024, 768}, {303, 150}},
        PlacementCase{"a 426x494 frame, 1280x1024", {431, 301, 426, 494}, {0, 0, 1280, 1024}, {427, 265}},
        PlacementCase{"a frame where the work area starts below a task bar",
                      {0, 0, 426, 494},
                      {0, 40, 1024, 728},
                      {299, 157}},
        PlacementCase{"a frame where the work area starts right of a task bar",
                      {0, 0, 426, 494},
                      {60, 0, 964, 768},
                      {329, 137}},
        PlacementCase{"a frame exactly the work area's size", {5, 5, 1024, 768}, {0, 0, 1024, 768}, {0, 0}},
        PlacementCase{"a frame taller than the work area keeps its title bar on it",
                      {0, 0, 852, 1000},
                      {0, 0, 1280, 960},
                      {214, 0}},
        PlacementCase{"a frame larger both ways keeps its top left corner on it",
                      {0, 0, 1400, 1100},
                      {100, 30, 1280, 1024},
                      {100, 30}},
        PlacementCase{"a work area on a second screen to the left",
                      {0, 0, 426, 494},
                      {-1920, 0, 1920, 1040},
                      {-1172, 273}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace pellox
