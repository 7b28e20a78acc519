#include "island/actions/drag/island_drag_press.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

template <typename... Args>
void call(const std::function<void(Args...)>& callback, Args... args) {
    if (callback)
        callback(args...);
}

}  // namespace

IslandDragPress::IslandDragPress(IslandDragCallbacks callbacks)
    : callbacks_(std::move(callbacks)) {}

void IslandDragPress::configure(IslandDragCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
}

void IslandDragPress::pointerEntered() { call(callbacks_.hover, true); }

void IslandDragPress::pointerExited() { call(callbacks_.hover, false); }

void IslandDragPress::primaryDown(Point location, bool secondaryModifier) {
    if (secondaryModifier && callbacks_.secondaryClick) {
        downAt_.reset();
        callbacks_.secondaryClick();
        return;
    }
    downAt_ = location;
    moved_ = false;
    hasRefused_ = false;
    isDragging_ = false;
    call(callbacks_.press, true);
}

bool IslandDragPress::primaryDragged(Point location) {
    if (!downAt_ || isDragging_)
        return false;
    if (!moved_) {
        if (std::hypot(location.x - downAt_->x, location.y - downAt_->y) <= kDragThreshold)
            return false;
        moved_ = true;
    }
    return true;
}

bool IslandDragPress::offerAnswered(IslandDragOfferKind kind, std::size_t itemCount) {
    switch (kind) {
    case IslandDragOfferKind::pending:
        return false;
    case IslandDragOfferKind::unavailable:
        // Later movements still ask, so a later answer can still start a drag.
        if (!hasRefused_) {
            hasRefused_ = true;
            call(callbacks_.refused);
        }
        return false;
    case IslandDragOfferKind::items:
        if (itemCount == 0)
            return false;
        isDragging_ = true;
        call(callbacks_.began);
        return true;
    }
    return false;
}

void IslandDragPress::primaryUp() {
    // A Super-click taken as a secondary click ends here.
    if (!downAt_)
        return;
    downAt_.reset();
    // The session's end finishes a press that became a drag.
    if (isDragging_)
        return;
    call(callbacks_.press, false);
    if (!moved_)
        call(callbacks_.click);
}

bool IslandDragPress::secondaryDown() {
    if (!callbacks_.secondaryClick)
        return false;
    callbacks_.secondaryClick();
    return true;
}

bool IslandDragPress::secondaryUp() { return static_cast<bool>(callbacks_.secondaryClick); }

void IslandDragPress::sessionEnded(bool performed, bool pointerInside) {
    isDragging_ = false;
    downAt_.reset();
    call(callbacks_.press, false);
    if (!pointerInside)
        call(callbacks_.hover, false);
    call(callbacks_.ended, performed);
}

Rect islandDragFrame(Size image, Size box, Point centre) {
    Size size;
    if (image.width > 0 && image.height > 0 && box.width > 0 && box.height > 0) {
        const double scale = std::min(box.width / image.width, box.height / image.height);
        // std::round takes halves away from zero.
        size = {std::round(image.width * scale), std::round(image.height * scale)};
    }
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

}  // namespace korvane
