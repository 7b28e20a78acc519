#pragma once

// The tests that walk every registered view (the smoke test, the controls test) take minutes under
// the sanitizers; each runs as a few shards, one process each, so that a parallel run spreads them
// over its cores. A shard walks every kViewShards-th view, so that the heavy views of a folder,
// registered side by side, fall into different shards; the views that draw in a WebEngine page all
// go to the last shard, so that only its process loads and starts WebEngine.

#include <cstddef>
#include <vector>

#include "app/view_registry/view_registry.h"

namespace korvane::testing {

inline constexpr int kViewShards = 4;

// The views of shard `shard` (0 to kViewShards - 1), in their registry's order.
inline std::vector<const app::ViewEntry*> viewsOfShard(const app::ViewRegistry& registry,
                                                       int shard) {
    std::vector<const app::ViewEntry*> views;
    const auto& entries = registry.entries();
    std::size_t others = 0;
    for (const app::ViewEntry& entry : entries) {
        const int home =
            entry.usesWebEngine ? kViewShards - 1 : static_cast<int>(others++ % kViewShards);
        if (home == shard)
            views.push_back(&entry);
    }
    return views;
}

}  // namespace korvane::testing
