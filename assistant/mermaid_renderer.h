#pragma once

// MermaidRenderer: the program's one drawer of Mermaid diagrams. It keeps the outcomes it has
// drawn in a memory cache (the most recently used ones, up to a count and a byte total), and
// callers that ask for a request already being drawn share that drawing instead of starting
// another. Failures are outcomes too: a source that does not parse fails the same way again.
//
// Main thread only. render() answers on the main queue, never inside the call. Answers still
// owed when the renderer is destroyed are dropped.

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "assistant/mermaid_request.h"

namespace korvane {

class Executor;
namespace platform {
class MermaidDrawer;
}

class MermaidRenderer {
public:
    struct Limits {
        std::size_t entries = 64;
        // PNG bytes held; a single larger outcome is still kept, alone.
        std::size_t bytes = 96u << 20;
    };

    MermaidRenderer(platform::MermaidDrawer& drawer, Executor& mainQueue, Limits limits);
    MermaidRenderer(platform::MermaidDrawer& drawer, Executor& mainQueue)
        : MermaidRenderer(drawer, mainQueue, Limits{}) {}
    ~MermaidRenderer();
    MermaidRenderer(const MermaidRenderer&) = delete;
    MermaidRenderer& operator=(const MermaidRenderer&) = delete;

    // The renderer over the installed platform's drawer, made on first use.
    static MermaidRenderer& shared();

    // The finished outcome of exactly this request, marked as recently used; none when it was
    // not drawn or has left the cache. Never starts a drawing.
    std::optional<MermaidOutcome> cachedOutcome(const MermaidRequest& request);

    // The outcome of `request`: the cached one, else that of the drawing of the same request
    // under way, else that of a new drawing.
    void render(const MermaidRequest& request, std::function<void(const MermaidOutcome&)> done);

    // How many drawings were started (cache misses that found no drawing under way).
    std::size_t drawingsStarted() const { return drawingsStarted_; }

private:
    struct Entry {
        MermaidRequest request;
        MermaidOutcome outcome;
    };
    using Recency = std::list<Entry>;

    void finish(const MermaidRequest& request, MermaidOutcome outcome);
    void remember(const MermaidRequest& request, MermaidOutcome outcome);

    platform::MermaidDrawer& drawer_;
    Executor& mainQueue_;
    Limits limits_;
    Recency recency_;  // most recent first
    std::unordered_map<MermaidRequest, Recency::iterator, MermaidRequestHash> cache_;
    std::size_t cachedBytes_ = 0;
    std::unordered_map<MermaidRequest, std::vector<std::function<void(const MermaidOutcome&)>>,
                       MermaidRequestHash>
        underWay_;
    std::size_t drawingsStarted_ = 0;
    // Tells the drawer's late answers whether the renderer still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
