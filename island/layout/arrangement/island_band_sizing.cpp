#include "island/layout/arrangement/island_band_sizing.h"

#include <algorithm>

namespace korvane {

IslandBandSizing IslandBandSizing::forTrailing(int itemCount,
                                               std::optional<double> batteryReadingWidth,
                                               double width) {
    const double a = itemCount;
    const double n = a + (batteryReadingWidth ? 1 : 0);
    const double regularBattery = batteryReadingWidth ? *batteryReadingWidth + 44.5 : 0;
    if (26 * a + 2 * n + 5 + regularBattery <= width) {
        return kIslandBandRegular;
    }
    IslandBandSizing compact = kIslandBandCompact;
    const double compactBattery = batteryReadingWidth ? *batteryReadingWidth + 40.5 : 0;
    compact.showsBatteryReading = 24 * a + n + 3 + compactBattery <= width;
    return compact;
}

IslandBandSizing IslandBandSizing::forTabs(std::span<const int> groupCounts, double width) {
    if (groupCounts.empty()) {
        return kIslandBandRegular;
    }
    double total = 0;
    double inner = 0;
    for (int count : groupCounts) {
        total += count;
        inner += std::max(count - 1, 0);
    }
    const double between = 6.0 * static_cast<double>(groupCounts.size() - 1);
    if (26 * total + 2 * inner + between <= width) {
        return kIslandBandRegular;
    }
    if (24 * total + inner + between <= width) {
        return kIslandBandCompact;
    }
    return kIslandBandTight;
}

}  // namespace korvane
