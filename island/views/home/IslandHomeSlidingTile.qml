// A place on the Home grid or the editor's board that carries what it holds to each new frame
// on a spring instead of jumping there, so that tiles slide when the Home list changes; a place
// made once the view is up (`appears`) fades and grows in. The tile the pointer carries follows
// it at once, and with reduced motion every place moves at once. While the view around it lays
// its tiles out for a new width (`relayingOut`), a new frame is taken at once too: the tiles
// follow a panel that grows or shrinks instead of trailing it on their springs.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: slot

    // The frame to be in: x, y, width and height; optional `lifted` (the pointer carries it)
    // and `response` (of the spring that carries it there, in seconds; 0.22 when absent).
    property var frame
    property bool appears: false
    property bool relayingOut: false
    property bool reduceMotion: IslandAccessibility.reduceMotion

    property real targetX: 0
    property real targetY: 0
    property real targetWidth: 0
    property real targetHeight: 0
    property bool ready: false

    onFrameChanged: place(ready && !relayingOut)
    Component.onCompleted: {
        place(false)
        ready = true
        if (appears && !reduceMotion)
            appear.start()
    }

    function place(animated) {
        if (!frame)
            return
        const moved = frame.x !== targetX || frame.y !== targetY
                      || frame.width !== targetWidth || frame.height !== targetHeight
        if (!moved && ready)
            return
        // A place still without a size (its view is being laid out) or off screen jumps.
        const sized = targetWidth > 0 && targetHeight > 0
        targetX = frame.x
        targetY = frame.y
        targetWidth = frame.width
        targetHeight = frame.height
        if (!animated || !sized || !visible || reduceMotion || frame.lifted === true) {
            slide.stop()
            x = targetX
            y = targetY
            width = targetWidth
            height = targetHeight
            return
        }
        motion.response = frame.response > 0 ? frame.response : 0.22
        slide.restart()
    }

    Spring {
        id: motion

        response: 0.22
    }

    ParallelAnimation {
        id: slide

        NumberAnimation {
            target: slot
            property: "x"
            to: slot.targetX
            duration: motion.duration
            easing: motion.easing
        }
        NumberAnimation {
            target: slot
            property: "y"
            to: slot.targetY
            duration: motion.duration
            easing: motion.easing
        }
        NumberAnimation {
            target: slot
            property: "width"
            to: slot.targetWidth
            duration: motion.duration
            easing: motion.easing
        }
        NumberAnimation {
            target: slot
            property: "height"
            to: slot.targetHeight
            duration: motion.duration
            easing: motion.easing
        }
    }

    ParallelAnimation {
        id: appear

        NumberAnimation {
            target: slot
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.spring025.duration
            easing: Theme.spring025.easing
        }
        NumberAnimation {
            target: slot
            property: "scale"
            from: 0.9
            to: 1
            duration: Theme.spring025.duration
            easing: Theme.spring025.easing
        }
    }
}
