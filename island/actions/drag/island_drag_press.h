#pragma once

// IslandDragPress: how the island's drag source (a transparent layer over a card or row of an
// island page) reads the pointer: plain clicks, hover, press and secondary clicks go to its host,
// and a press that moves more than 4 points asks the host what to drag. The host answers at that
// moment with items, "pending" (ask again on the next movement) or "unavailable" (reported once per
// press). The view feeds it pointer events and starts the dragging session it asks for. Main
// thread.
//
// Press states: idle (no `downAt`) -> pressed -> moved (the offer is asked on each movement) ->
// dragging -> idle when the session ends. Releasing while pressed clicks; releasing after moving
// ends the press without a click.

#include <cstddef>
#include <functional>
#include <optional>

#include "core/geometry.h"

namespace korvane {

// The host's answer to "what can be dragged now?".
enum class IslandDragOfferKind { items, pending, unavailable };

// The host's callbacks. Empty ones do nothing; an empty `secondaryClick` leaves right clicks and
// Super-clicks to their ordinary course.
struct IslandDragCallbacks {
    std::function<void()> click;
    std::function<void(bool inside)> hover;
    std::function<void(bool down)> press;
    std::function<void()> began;
    std::function<void(bool performed)> ended;
    std::function<void()> refused;
    std::function<void()> secondaryClick;
};

class IslandDragPress {
public:
    // A press moving farther than this (points, straight line) is a drag, not a click.
    static constexpr double kDragThreshold = 4;

    explicit IslandDragPress(IslandDragCallbacks callbacks = {});

    // Replaces every callback; a press in progress goes on with the new ones.
    void configure(IslandDragCallbacks callbacks);

    void pointerEntered();
    void pointerExited();
    // The primary button went down at `location` (view coordinates); `secondaryModifier` is the
    // modifier that turns a click into a secondary one (Super).
    void primaryDown(Point location, bool secondaryModifier);
    // The pointer moved with the primary button down. True when the host's offer must be asked
    // now, at this location; answer with offerAnswered().
    bool primaryDragged(Point location);
    // The offer's answer for the movement just reported. True when a dragging session must start
    // now with the items (`began` has been called).
    bool offerAnswered(IslandDragOfferKind kind, std::size_t itemCount);
    void primaryUp();
    // Right button: true when the secondary click took the event, false to hand it on.
    bool secondaryDown();
    bool secondaryUp();
    // The dragging session ended; `performed` when the drop did something, `pointerInside`
    // whether the pointer is over the view now.
    void sessionEnded(bool performed, bool pointerInside);

    std::optional<Point> downAt() const { return downAt_; }
    bool moved() const { return moved_; }
    bool hasRefused() const { return hasRefused_; }
    bool isDragging() const { return isDragging_; }

private:
    IslandDragCallbacks callbacks_;
    std::optional<Point> downAt_;
    bool moved_ = false;
    bool hasRefused_ = false;
    bool isDragging_ = false;
};

// The frame of a dragged item's picture: the image (w x h) scaled up or down to fit the box
// (W x H), each side rounded to whole points, centred on `centre`. 0 x 0 when any side is 0 or less.
Rect islandDragFrame(Size image, Size box, Point centre);

}  // namespace korvane
