#pragma once

// SystemHistory: the system monitor's last 90 seconds, one point per snapshot, oldest first with
// strictly increasing times; the monitor page draws its charts from it and the service smooths
// the power figure over it. A plain value, any thread.

#include <optional>
#include <utility>
#include <vector>

namespace korvane {

struct SystemHistory {
    struct Point {
        double time = 0;  // the reading's seconds since boot
        std::optional<double> cpu;       // total load, 0...1
        std::optional<double> received;  // bytes per second
        std::optional<double> sent;
        std::optional<double> power;  // watts

        bool operator==(const Point&) const = default;
    };
    // One of a point's figures.
    using Field = std::optional<double> Point::*;
    // A run of (time, value) pairs.
    using Segment = std::vector<std::pair<double, double>>;

    // How far back the history reaches, in seconds.
    static constexpr double kSpan = 90;

    std::vector<Point> points;

    bool operator==(const SystemHistory&) const = default;

    // Adds `point`; one that is not later than the last point empties the history first (the
    // machine's clock started again), and points more than 90 s older than it are dropped.
    void append(const Point& point);
    // The mean of the field's values within `window` seconds before the newest point; none
    // without any.
    std::optional<double> average(Field field, double window) const;
    // The points that have the field, in runs split where two lie more than `maxGap` apart.
    std::vector<Segment> segments(Field field, double maxGap) const;
};

}  // namespace korvane
