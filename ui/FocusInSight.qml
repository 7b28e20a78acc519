// Keeps the control that has the keyboard in sight. A scrolled view does not follow the focus by
// itself, so Tab and Shift+Tab walked on past its visible part to controls nobody could see.
// Placed once in a window, this scrolls every view around the newly focused item just enough to
// show it whole (with a small margin), and again whenever a layout moves it inside its views (a
// field of names growing by a row as Return makes a chip had taken its input out of sight); the
// user's own scrolling moves nothing inside a view and is left alone. An item taller than a view
// is left where it is: scrolling to its top would only move what the user is looking at.
import QtQuick

Item {
    id: follower

    // The room kept between the item and the view's edge it was brought to.
    property real margin: ThemeMetrics.spacingM

    function bringIntoSight(item) {
        for (let view = item.parent; view; view = view.parent) {
            if (!(view instanceof Flickable) || view.contentHeight <= view.height)
                continue
            const shown = item.mapToItem(view.contentItem, 0, 0, item.width, item.height)
            if (shown.height + 2 * margin > view.height)
                continue
            let y = view.contentY
            if (shown.y + shown.height + margin > y + view.height)
                y = shown.y + shown.height + margin - view.height
            if (shown.y - margin < y)
                y = shown.y - margin
            const first = view.originY - view.topMargin
            const last = view.originY + view.contentHeight + view.bottomMargin - view.height
            // Only a move that is needed: setting the view's place, even to where it stands,
            // stops a scroll the user's wheel has just begun.
            const place = Math.max(first, Math.min(last, y))
            if (place !== view.contentY)
                view.contentY = place
        }
    }

    // Where the focused item stands inside its views: its own place and its ancestors', but for
    // the places of the views' contents, which scrolling moves.
    readonly property var focusedPlace: {
        const window = follower.Window.window
        const item = window ? window.activeFocusItem : null
        const place = []
        for (let part = item; part; part = part.parent) {
            const scrolled = part.parent instanceof Flickable && part === part.parent.contentItem
            if (!scrolled)
                place.push(part.x, part.y, part.width, part.height)
        }
        return place
    }
    onFocusedPlaceChanged: {
        const window = follower.Window.window
        if (window && window.activeFocusItem)
            follower.bringIntoSight(window.activeFocusItem)
    }

    // The item brought into sight last, looked at once more in the next frame: a page made
    // with the keyboard on one of its controls (Back giving it to the row that opened the page
    // left) takes its height only as its layouts settle, before that frame is drawn.
    property Item settling: null

    Connections {
        target: follower.Window.window

        function onActiveFocusItemChanged() {
            const item = follower.Window.window.activeFocusItem
            if (item)
                follower.bringIntoSight(item)
            follower.settling = item
        }
    }
    Connections {
        target: follower.settling ? follower.Window.window : null

        function onAfterAnimating() {
            const item = follower.settling
            follower.settling = null
            if (item && item.activeFocus)
                follower.bringIntoSight(item)
        }
    }
}
