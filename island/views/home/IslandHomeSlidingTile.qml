// A place on the Home grid, the editor's board or the Apps grid that carries what it holds to each
// new frame on a spring instead of jumping there, so that tiles slide when their list changes; a
// place made once the view is up (`appears`) fades and grows in. The tile the pointer carries
// follows it at once, and with reduced motion every place moves at once. While the view around
// it lays its tiles out for a new width (`relayingOut`), a new frame is taken at once too: the
// tiles follow a panel that grows or shrinks instead of trailing it on their springs. A place
// whose frame is `leaving` (its row kept by the list for its way out) fades and shrinks out on
// its spring where it stands, at once with reduced motion, and then says it is `gone`.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: slot

    // The frame to be in: x, y, width and height; optional `lifted` (the pointer carries it),
    // `response` (of the spring that carries it there, in seconds; 0.22 when absent) and
    // `leaving`.
    property var frame
    property bool appears: false
    property bool relayingOut: false
    property bool reduceMotion: IslandAccessibility.reduceMotion

    property real targetX: 0
    property real targetY: 0
    property real targetWidth: 0
    property real targetHeight: 0
    property bool ready: false
    readonly property bool leaving: frame ? frame.leaving === true : false

    // The leave is over: the place can go now.
    signal gone()

    onFrameChanged: place(ready && !relayingOut)
    onLeavingChanged: {
        if (!ready)
            return
        if (leaving)
            leave()
        else
            stay()
    }
    Component.onCompleted: {
        place(false)
        ready = true
        // Made for a row already on its way out, there is nothing to show: it goes once made.
        if (leaving)
            goSoon.start()
        else if (appears && !reduceMotion)
            appear.start()
    }

    function leave() {
        appear.stop()
        if (reduceMotion || !visible) {
            gone()
            return
        }
        outMotion.response = frame.response > 0 ? frame.response : 0.25
        exit.restart()
    }

    // A leaving row that came back stays as it is.
    function stay() {
        exit.stop()
        opacity = 1
        scale = 1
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

    // Out of the list's way while the view makes its places.
    Timer {
        id: goSoon

        interval: 0
        onTriggered: slot.gone()
    }

    Spring {
        id: outMotion

        response: 0.25
    }

    ParallelAnimation {
        id: exit

        onFinished: {
            if (slot.leaving)
                slot.gone()
        }

        NumberAnimation {
            target: slot
            property: "opacity"
            to: 0
            duration: outMotion.duration
            easing: outMotion.easing
        }
        NumberAnimation {
            target: slot
            property: "scale"
            to: 0.9
            duration: outMotion.duration
            easing: outMotion.easing
        }
    }

    ParallelAnimation {
        id: appear

        NumberAnimation {
            target: slot
            property: "opacity"
            from: 0
            to: 1
            duration: ThemeMotion.spring025.duration
            easing: ThemeMotion.spring025.easing
        }
        NumberAnimation {
            target: slot
            property: "scale"
            from: 0.9
            to: 1
            duration: ThemeMotion.spring025.duration
            easing: ThemeMotion.spring025.easing
        }
    }
}
