#include "tools/system_monitor/system_history.h"

#include <algorithm>

namespace korvane {

void SystemHistory::append(const Point& point) {
    if (!points.empty() && !(points.back().time < point.time))
        points.clear();
    points.push_back(point);
    std::erase_if(points, [&](const Point& kept) { return point.time - kept.time > kSpan; });
}

std::optional<double> SystemHistory::average(Field field, double window) const {
    if (points.empty())
        return std::nullopt;
    const double newest = points.back().time;
    double sum = 0;
    int count = 0;
    for (const Point& point : points) {
        if (newest - point.time <= window && (point.*field)) {
            sum += *(point.*field);
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

std::vector<SystemHistory::Segment> SystemHistory::segments(Field field, double maxGap) const {
    std::vector<Segment> runs;
    std::optional<double> lastTime;
    for (const Point& point : points) {
        if (!(point.*field))
            continue;
        if (!lastTime || point.time - *lastTime > maxGap)
            runs.emplace_back();
        runs.back().emplace_back(point.time, *(point.*field));
        lastTime = point.time;
    }
    return runs;
}

}  // namespace korvane
