/*
 * Checks that TruncateToDeviceCoord truncates a double toward zero into an int, and gives no
 * coordinate for values outside the int range, for the infinities and for NaN.
 */
#include "classlib/gdi/device_coord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

struct Case {
    double value;
    std::optional<int> coordinate;
};

constexpr double infinity = std::numeric_limits<double>::infinity();

class TruncateToDeviceCoordTest : public ::testing::TestWithParam<Case> {};

TEST_P(TruncateToDeviceCoordTest, TruncatesTowardZeroOrGivesNoCoordinate)
{
    EXPECT_EQ(TruncateToDeviceCoord(GetParam().value), GetParam().coordinate) << GetParam().value;
}

// -0.5 and -1.5 truncate toward zero to 0 and -1. 2147483647.9 still fits, while 2147483648.0 is
// one past INT_MAX and gives nothing. The lower limit is written as -2147483647 - 1 because
// 2147483648 is not an int literal.
INSTANTIATE_TEST_SUITE_P(
    Values, TruncateToDeviceCoordTest,
    ::testing::Values(Case{49.999999, 49}, Case{-0.5, 0}, Case{-1.5, -1}, Case{-0.0, 0}, Case{0.9999, 0},
                      Case{2147483647.9, 2147483647}, Case{-2147483648.9, -2147483647 - 1},
                      Case{2147483648.0, std::nullopt}, Case{-2147483649.0, std::nullopt},
                      Case{1e300, std::nullopt}, Case{-1e300, std::nullopt}, Case{infinity, std::nullopt},
                      Case{-infinity, std::nullopt}, Case{std::nan(""), std::nullopt}));

}  // namespace
