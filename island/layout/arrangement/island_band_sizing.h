#pragma once

// IslandBandSizing: how large the buttons of one side of the open island's band are, chosen
// arithmetically from item counts and the width available to that side (never by measuring laid
// out buttons): the regular, compact and tight presets. Pure values, any thread.

#include <optional>
#include <span>

namespace korvane {

struct IslandBandSizing {
    double buttonSize = 26;
    // Between neighbouring buttons.
    double spacing = 2;
    // Inside the battery button (trailing side).
    double batteryPadding = 7;
    // On each side of the hairline divider (trailing side).
    double dividerPadding = 2;
    // The battery button shows its percentage reading (trailing side).
    bool showsBatteryReading = true;
    // Between the tab groups (leading side).
    double groupSpacing = 6;

    // The leading side: tab groups given by their button counts, in order. No groups fit any
    // width.
    static IslandBandSizing forTabs(std::span<const int> groupCounts, double width);
    // The trailing side: `itemCount` buttons besides the battery, and the battery's reading
    // width when there is a battery. Compact hides the reading when even it leaves no room.
    static IslandBandSizing forTrailing(int itemCount, std::optional<double> batteryReadingWidth,
                                        double width);

    bool operator==(const IslandBandSizing&) const = default;
};

inline constexpr IslandBandSizing kIslandBandRegular{26, 2, 7, 2, true, 6};
inline constexpr IslandBandSizing kIslandBandCompact{24, 1, 5, 1, true, 6};
inline constexpr IslandBandSizing kIslandBandTight{22, 1, 5, 1, true, 4};

}  // namespace korvane
