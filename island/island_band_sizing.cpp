#include "island/island_band_sizing.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr IslandBandSizing kLarge{26, 2, {7, 2}, true, 6};
constexpr IslandBandSizing kMedium{24, 1, {5, 1}, true, 6};
constexpr IslandBandSizing kSmall{22, 1, {5, 1}, true, 4};

}  // namespace

IslandBandSizing IslandBandSizing::forStatus(int buttons, double labelWidth, bool withoutLabel,
                                             double width) {
    const double n = buttons;
    const double m = n + (withoutLabel ? 0 : 1);
    const double largeLabel = withoutLabel ? 0 : labelWidth + 44.5;
    if (n * 26 + largeLabel + 5 + 2 * m <= width) {
        return kLarge;
    }
    IslandBandSizing medium = kMedium;
    const double mediumLabel = withoutLabel ? 0 : labelWidth + 40.5;
    medium.fits = n * 24 + mediumLabel + 3 + m <= width;
    return medium;
}

IslandBandSizing IslandBandSizing::forGroups(std::span<const int> groupCounts, double width) {
    if (groupCounts.empty()) {
        // Nothing to place: any real width holds it; a negative one holds nothing.
        return width >= 0 ? kLarge : kSmall;
    }
    double total = 0;
    double gaps = 0;
    for (int count : groupCounts) {
        total += count;
        gaps += std::max(count - 1, 0);
    }
    const double between = 6.0 * static_cast<double>(groupCounts.size() - 1);
    if (between + 2 * gaps + 26 * total <= width) {
        return kLarge;
    }
    if (between + 24 * total + gaps <= width) {
        return kMedium;
    }
    return kSmall;
}

}  // namespace korvane
