#pragma once

// IslandPresentation: what the island shows, from nothing to the open island, in this order.

namespace korvane {

enum class IslandPresentation { hidden, compact, peek, expanded, notice };

}  // namespace korvane
