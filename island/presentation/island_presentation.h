#pragma once

// IslandPresentation: what the island shows, from nothing to the open island, in this order.

namespace korvane {

enum class IslandPresentation { hidden, compact, peek, expanded, notice };

// The island is open: peeking or expanded.
constexpr bool isOpen(IslandPresentation presentation) {
    return presentation == IslandPresentation::peek || presentation == IslandPresentation::expanded;
}

}  // namespace korvane
