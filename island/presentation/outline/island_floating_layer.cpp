#include "island/presentation/outline/island_floating_layer.h"

#include <algorithm>
#include <cmath>

#include "core/scheduling/executor.h"

namespace korvane {
namespace {

// Whether two rectangles share an area (touching edges share none).
bool overlaps(const Rect& a, const Rect& b) {
    return std::max(a.minX(), b.minX()) < std::min(a.maxX(), b.maxX()) &&
           std::max(a.minY(), b.minY()) < std::min(a.maxY(), b.maxY());
}

bool isDrawable(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
           std::isfinite(rect.height) && rect.width > 0 && rect.height > 0;
}

}  // namespace

IslandFloatingMeasure IslandFloatingMeasure::make(
    const std::vector<IslandFloating>& values,
    const std::function<Rect(IslandFloatingAnchor)>& resolve) {
    IslandFloatingMeasure measure;
    for (const auto& value : values) {
        if (value.kind == IslandFloating::Kind::outline)
            measure.outlines.push_back({resolve(value.anchor), value.shape});
        else if (!measure.page)
            measure.page = resolve(value.anchor);
    }
    return measure;
}

IslandFloatingLayer::IslandFloatingLayer(Executor& mainQueue)
    : mainQueue_(mainQueue), self_(std::make_shared<IslandFloatingLayer*>(this)) {}

IslandFloatingLayer::~IslandFloatingLayer() = default;

IslandCutoutPath IslandFloatingLayer::cutoutPath(const IslandFloatingMeasure& measure) {
    if (!measure.page || !isDrawable(*measure.page))
        return {};
    const Rect page = *measure.page;
    IslandCutoutPath path{{0, 0, page.width, page.height}, {}};
    // Outlines that miss the page add nothing to the union's part within it.
    for (const auto& outline : measure.outlines) {
        if (!isDrawable(outline.bounds) || !overlaps(outline.bounds, page))
            continue;
        Rect moved = outline.bounds;
        moved.x -= page.minX();
        moved.y -= page.minY();
        path.outlines.push_back({moved, outline.shape});
    }
    if (path.outlines.empty())
        return {};
    return path;
}

void IslandFloatingLayer::update(const IslandFloatingMeasure& measure) {
    const bool flushScheduled = pending_.has_value();
    pending_ = cutoutPath(measure);
    if (flushScheduled)
        return;
    mainQueue_.post([weak = std::weak_ptr<IslandFloatingLayer*>(self_)] {
        if (auto self = weak.lock())
            (*self)->flush();
    });
}

void IslandFloatingLayer::flush() {
    if (!pending_)
        return;
    auto path = std::move(*pending_);
    pending_.reset();
    cutouts.set(std::move(path));
}

}  // namespace korvane
