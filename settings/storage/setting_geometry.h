#pragma once

// Points and sizes that settings hold (the camera mirror's place, the assistant panel's anchor and
// sizes), and the rules by which a stored array of numbers becomes one. The settings store both
// as an array of two numbers: x then y, or width then height. Plain values and pure functions,
// safe from any thread.

#include <optional>
#include <vector>

namespace korvane {

struct SettingPoint {
    double x = 0;
    double y = 0;

    bool operator==(const SettingPoint&) const = default;
};

struct SettingSize {
    double width = 0;
    double height = 0;

    bool operator==(const SettingSize&) const = default;
};

// Where the camera mirror window stands.
using CameraMirrorPlace = SettingPoint;

// Exactly two elements give the point (first, second), whatever their values; any other count
// gives none.
std::optional<SettingPoint> pointFromPair(const std::vector<double>& numbers);

// Exactly two finite elements give the point; anything else (another count, an infinity, NaN)
// gives none. Used for places on screen, where a point outside every screen cannot be shown.
std::optional<SettingPoint> storedPoint(const std::optional<std::vector<double>>& numbers);

// Width is the first element and height the last, so one element gives a square; an empty array
// gives a size of 0 by 0.
SettingSize sizeFromNumbers(const std::vector<double>& numbers);

}  // namespace korvane
