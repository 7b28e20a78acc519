#include "island/views/controls/input/island_grid_input_model.h"

#include <cmath>

#include "core/scheduling/scheduler.h"

namespace korvane {

using Kind = IslandGridEvent::Kind;

IslandGridInputModel::IslandGridInputModel(Scheduler& mainQueue, Grid grid, QObject* parent)
    : QObject(parent), mainQueue_(mainQueue), grid_(std::move(grid)) {}

IslandGridInputModel::~IslandGridInputModel() = default;

void IslandGridInputModel::emitEvent(Kind kind, std::optional<Point> point,
                                     IslandGridClickKeys keys) {
    if (grid_.handle)
        grid_.handle(IslandGridEvent{kind, point, keys});
}

void IslandGridInputModel::pointerEntered(double x, double y) {
    pointerMoved(x, y);
}

void IslandGridInputModel::pointerMoved(double x, double y) {
    lastAt_ = {x, y};
    if (!downAt_)
        emitEvent(Kind::hover, lastAt_);
}

void IslandGridInputModel::pointerExited() {
    // A drag keeps what it was over until it ends.
    if (!dragging_)
        emitEvent(Kind::hover, std::nullopt);
}

void IslandGridInputModel::primaryPressed(double x, double y, int modifiers) {
    const Point at{x, y};
    lastAt_ = at;
    // Super-click is the other platform's Control-click: the menu, and no press to follow.
    if (modifiers & Qt::MetaModifier) {
        emitEvent(Kind::menu, at);
        return;
    }
    downAt_ = at;
    downKeys_ = {(modifiers & Qt::ControlModifier) != 0, (modifiers & Qt::ShiftModifier) != 0};
    moved_ = false;
    held_ = false;
    dragging_ = false;
    emitEvent(Kind::press, at);
    if (grid_.holdOpensMenu)
        holdTimer_ = mainQueue_.after(kHoldDuration, [this] { holdFired(); });
}

void IslandGridInputModel::holdFired() {
    holdTimer_.reset();
    if (!downAt_ || moved_)
        return;
    held_ = true;
    emitEvent(Kind::press, std::nullopt);
    emitEvent(Kind::menu, downAt_);
}

void IslandGridInputModel::primaryDragged(double x, double y) {
    const Point at{x, y};
    lastAt_ = at;
    if (!downAt_ || held_)
        return;
    if (!moved_) {
        if (std::hypot(at.x - downAt_->x, at.y - downAt_->y) <= kDragThreshold)
            return;
        moved_ = true;
        holdTimer_.reset();
        if (!grid_.canDrag || !grid_.canDrag(*downAt_)) {
            emitEvent(Kind::press, std::nullopt);
            return;
        }
        dragging_ = true;
        emitEvent(Kind::dragBegan, downAt_);
    }
    if (dragging_)
        emitEvent(Kind::dragMoved, at);
}

void IslandGridInputModel::primaryReleased(double x, double y, bool inside) {
    const Point at{x, y};
    lastAt_ = at;
    holdTimer_.reset();
    if (!downAt_)
        return;
    const Point down = *downAt_;
    downAt_.reset();
    if (dragging_) {
        dragging_ = false;
        emitEvent(Kind::dragEnded, at);
        emitEvent(Kind::hover, inside ? std::optional(at) : std::nullopt);
        return;
    }
    emitEvent(Kind::press, std::nullopt);
    if (!moved_ && !held_)
        emitEvent(Kind::click, down, downKeys_);
}

void IslandGridInputModel::primaryCanceled() {
    if (!downAt_)
        return;
    // Nothing clicks once the press is taken away.
    moved_ = true;
    primaryReleased(lastAt_.x, lastAt_.y, false);
}

void IslandGridInputModel::secondaryPressed(double x, double y) {
    emitEvent(Kind::menu, Point{x, y});
}

}  // namespace korvane

#include "moc_island_grid_input_model.cpp"
