#pragma once

// IslandFloatingLayer: the cut-outs of the elements that float over the open island's page (the
// segmented bar of the island's chrome, floating panel cards). The island's root view collects
// the page's bounds and every floating element's outline into a measure; the layer turns each
// measure into one cut-out path in the page's own coordinates and publishes it; surfaces laid over
// the page (a chat conversation, the meetings and reminders windows) clip their content to their
// bounds minus that path, so the floating elements show through the holes.
//
// Layout passes produce measures in bursts: the layer keeps at most one flush outstanding on the
// main queue, publishes only the newest path, and only when it differs from the published one.
// Main thread only; the island model owns one layer for its lifetime.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/presentation/outline/island_cutout_path.h"

namespace korvane {

class Executor;

// A reference to a view's bounds, opaque to the island: the view side hands out its own views and
// resolves them to rectangles in the reading view's space.
using IslandFloatingAnchor = const void*;

// One value a view publishes up the view tree: the page content's bounds, or a floating element's
// bounds and shape. The collected list keeps view order.
struct IslandFloating {
    enum class Kind { page, outline };

    static IslandFloating page(IslandFloatingAnchor anchor) { return {Kind::page, anchor, IslandFloatingShape::capsule()}; }
    static IslandFloating outline(IslandFloatingAnchor anchor, IslandFloatingShape shape) {
        return {Kind::outline, anchor, shape};
    }

    Kind kind;
    IslandFloatingAnchor anchor;
    IslandFloatingShape shape = IslandFloatingShape::capsule();
};

// The collected values resolved in the reading view's space.
struct IslandFloatingMeasure {
    // The first page value's rectangle; absent when none was collected.
    std::optional<Rect> page;
    // One path per outline value, in list order.
    std::vector<IslandFloatingOutline> outlines;

    // Walks `values` in order, resolving each outline's anchor and the first page's (later page
    // values are not resolved).
    static IslandFloatingMeasure make(const std::vector<IslandFloating>& values,
                                      const std::function<Rect(IslandFloatingAnchor)>& resolve);

    bool operator==(const IslandFloatingMeasure&) const = default;
};

class IslandFloatingLayer {
public:
    // Flushes are posted to `mainQueue`, which must outlive the layer's posted work (a flush posted
    // by a layer already gone does nothing).
    explicit IslandFloatingLayer(Executor& mainQueue);
    ~IslandFloatingLayer();
    IslandFloatingLayer(const IslandFloatingLayer&) = delete;
    IslandFloatingLayer& operator=(const IslandFloatingLayer&) = delete;

    // The current cut-out region in page coordinates; starts empty. Changes only in flush().
    Observable<IslandCutoutPath> cutouts;

    // A path computed but not yet published: present exactly while a flush is scheduled.
    const std::optional<IslandCutoutPath>& pending() const { return pending_; }

    // Computes the measure's cut-out path as the pending one (replacing any) and, unless a flush
    // is already scheduled, posts one.
    void update(const IslandFloatingMeasure& measure);

    // The outlines united, held to the page and moved to the page's own coordinates; empty
    // without a page or without an outline over it.
    static IslandCutoutPath cutoutPath(const IslandFloatingMeasure& measure);

    // Publishes the pending path, when there is one and it differs from `cutouts`.
    void flush();

private:
    Executor& mainQueue_;
    std::optional<IslandCutoutPath> pending_;
    // Posted flushes hold the layer through this, weakly.
    std::shared_ptr<IslandFloatingLayer*> self_;
};

}  // namespace korvane
