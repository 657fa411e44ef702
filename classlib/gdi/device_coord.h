#pragma once

#include <optional>

// The one conversion of a computed double to an int device coordinate:
// truncation toward zero. A value whose truncation is no int (NaN, an infinity,
// anything beyond the int range) has no device coordinate: the result is empty
// and the caller draws nothing for that value. Converting such a value with a
// cast would be undefined behaviour.
constexpr std::optional<int> TruncateToDeviceCoord(double value)
{
    // Both bounds are exact doubles; NaN fails the test.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::nullopt;
    return static_cast<int>(value);
}
