#pragma once

// The median of a benchmark's samples. Benchmark code only.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace korvane::bench {

// The median of `values` (the mean of the two middle ones for an even count); 0 when empty.
inline double median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace korvane::bench
