#pragma once

// IslandBandSizing: how large the buttons of one side of the open island's band are, chosen by
// the width available to that side. Large, medium and small tiers; pure values, any thread.

#include <span>

namespace korvane {

struct IslandBandSizing {
    double buttonSide = 26;
    // Spacing between the buttons of one group.
    double buttonGap = 2;
    // A further pair the button views use (the battery reading's padding, the divider's padding).
    double detail[2] = {7, 2};
    // The status side: its labelled button still shows its label.
    bool fits = true;
    // Spacing between groups.
    double groupSpacing = 6;

    // The status side: `buttons` icon buttons plus, unless `withoutLabel`, one labelled button
    // whose label is `labelWidth` wide.
    static IslandBandSizing forStatus(int buttons, double labelWidth, bool withoutLabel,
                                      double width);
    // The page side: groups given by their button counts, in order.
    static IslandBandSizing forGroups(std::span<const int> groupCounts, double width);

    bool operator==(const IslandBandSizing&) const = default;
};

}  // namespace korvane
