// A picture shown at its zoom's magnification in a view that scrolls by wheel and scroll bars and
// zooms by pinch: a picture smaller than the view sits in its middle on each axis, at every
// magnification; one larger can be panned by dragging when `pansByDragging` is set, one to one
// with the pointer and no further than its edges. Each change of the zoom keeps its centre where
// it is: the middle of the view for the controls and keys, the clicked point for a double-click,
// the point between the fingers for a pinch. The view follows the
// fit as it is resized while it is at fit. A press moving more than 3 points is a drag, and no
// click. When `clickable`, a click sends `clicked` and a double-click is two clicks; otherwise a
// double-click toggles between fit and a closer look. The picture is the view's content, laid out on a canvas
// of `imageSize` points scaled by the magnification.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant

Flickable {
    id: view

    required property ImageZoomModel zoom
    required property size imageSize
    property bool pansByDragging: false
    property bool clickable: false
    // What assistive tools call the picture.
    property string label
    default property alias content: canvas.data
    // The magnification the view shows, moved by each change of the zoom.
    property real magnification: 1
    readonly property real scaledWidth: imageSize.width * magnification
    readonly property real scaledHeight: imageSize.height * magnification
    // Whether a zoom is still moving to its magnification.
    readonly property alias zooming: zoomAnimation.running
    // Half a point of slack before a picture counts as larger than the view.
    readonly property bool overflows: scaledWidth > width + 0.5 || scaledHeight > height + 0.5

    signal clicked()

    clip: true
    // Dragging pans through the presses below; the view itself takes only the wheel.
    interactive: pansByDragging && overflows
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalAndVerticalFlick
    // A drag moves the picture with the pointer and stops with it.
    maximumFlickVelocity: 0
    Accessible.role: Accessible.Graphic
    Accessible.name: label
    Accessible.onPressAction: view.clicked()
    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }
    ScrollBar.horizontal: ScrollBar {
        policy: ScrollBar.AsNeeded
    }

    // Where the canvas starts in the content: a picture narrower or lower than the view is
    // centred on that axis.
    function canvasOffset(viewSide, scaledSide) {
        return Math.max(0, (viewSide - scaledSide) / 2);
    }
    function clamped(value, largest) {
        return Math.max(0, Math.min(value, largest));
    }
    // Moves to `target`, keeping the picture's point (px, py) where it is in the view when
    // `centred`, else the point in the middle of the view. An animated move takes 0.15 s and
    // keeps that point in place at each step.
    function zoomTo(target, centred, px, py, animated) {
        const m = magnification > 0 ? magnification : 1;
        let vx = width / 2;
        let vy = height / 2;
        if (centred) {
            vx = canvasOffset(width, scaledWidth) + px * m - contentX;
            vy = canvasOffset(height, scaledHeight) + py * m - contentY;
        } else {
            px = (contentX + vx - canvasOffset(width, scaledWidth)) / m;
            py = (contentY + vy - canvasOffset(height, scaledHeight)) / m;
        }
        zoomAnimation.stop();
        zoomStep.to = target;
        zoomStep.pictureX = px;
        zoomStep.pictureY = py;
        zoomStep.viewX = vx;
        zoomStep.viewY = vy;
        if (animated && target !== magnification) {
            zoomStep.from = magnification;
            zoomAnimation.start();
        } else {
            place(target);
        }
    }
    // Shows the picture at `target` with the point of the move in `zoomStep` where it was.
    function place(target) {
        magnification = target;
        contentWidth = Math.max(width, scaledWidth);
        contentHeight = Math.max(height, scaledHeight);
        contentX = clamped(canvasOffset(width, scaledWidth) + zoomStep.pictureX * target
                           - zoomStep.viewX, contentWidth - width);
        contentY = clamped(canvasOffset(height, scaledHeight) + zoomStep.pictureY * target
                           - zoomStep.viewY, contentHeight - height);
    }
    // A double-click at (x, y) of the content toggles between fit and a closer look about that
    // point, in a view without clicks of its own.
    function toggleFitAround(x, y) {
        if (clickable)
            return;
        const m = magnification > 0 ? magnification : 1;
        zoom.toggleFitAt((x - canvas.x) / m, (y - canvas.y) / m);
    }
    function fitToView() {
        if (width > 0 && height > 0)
            zoom.setSizes(imageSize.width, imageSize.height, width, height);
        zoomTo(zooming ? zoomStep.to : magnification, false, 0, 0, false);
    }

    contentWidth: width
    contentHeight: height
    onWidthChanged: fitToView()
    onHeightChanged: fitToView()
    Component.onCompleted: {
        magnification = zoom.magnification;
        fitToView();
    }

    Connections {
        target: view.zoom
        function onZoomed(target, centred, x, y, animated) {
            view.zoomTo(target, centred, x, y, animated);
        }
    }
    // The move of the last zoom: its magnifications and the point it keeps in place, in the
    // picture's points and in the view's.
    QtObject {
        id: zoomStep

        property real from: 1
        property real to: 1
        property real progress: 1
        property real pictureX: 0
        property real pictureY: 0
        property real viewX: 0
        property real viewY: 0

        onProgressChanged: {
            if (zoomAnimation.running)
                view.place(from + (to - from) * progress);
        }
    }
    NumberAnimation {
        id: zoomAnimation

        target: zoomStep
        property: "progress"
        from: 0
        to: 1
        duration: 150
        easing.type: Easing.InOutQuad
        onFinished: view.place(zoomStep.to)
    }
    Item {
        id: canvas

        x: view.canvasOffset(view.contentWidth, view.scaledWidth)
        y: view.canvasOffset(view.contentHeight, view.scaledHeight)
        width: view.scaledWidth
        height: view.scaledHeight
    }
    // The mouse's presses on the picture and the margin around it, in the window's points so
    // that panning does not move the ground under them: one that goes no further than 3 points
    // from where it went down is a click; past them it is a drag until released, which pans a
    // picture larger than the view when `pansByDragging`, one to one with the pointer and no
    // further than its edges. Fingers go to the tap and pinch handlers and the view's own flick.
    MouseArea {
        id: presses

        property point pressedAt
        property point originAt
        property bool dragged: false

        anchors.fill: parent
        // A drag is the view's own, never a flick.
        preventStealing: true
        Accessible.ignored: true
        onPressed: mouse => {
            if (mouse.source !== Qt.MouseEventNotSynthesized) {
                mouse.accepted = false
                return
            }
            pressedAt = mapToItem(null, mouse.x, mouse.y)
            originAt = Qt.point(view.contentX, view.contentY)
            dragged = false
        }
        onPositionChanged: mouse => {
            const at = mapToItem(null, mouse.x, mouse.y)
            if (!dragged && Math.hypot(at.x - pressedAt.x, at.y - pressedAt.y)
                            > view.zoom.dragThreshold)
                dragged = true
            if (!dragged || !view.pansByDragging || !view.overflows)
                return
            view.contentX = view.clamped(originAt.x - (at.x - pressedAt.x),
                                         view.contentWidth - view.width)
            view.contentY = view.clamped(originAt.y - (at.y - pressedAt.y),
                                         view.contentHeight - view.height)
        }
        onReleased: {
            if (!dragged && view.clickable)
                view.clicked()
        }
        onDoubleClicked: mouse => {
            if (!dragged)
                view.toggleFitAround(mouse.x, mouse.y)
        }
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        dragThreshold: view.zoom.dragThreshold
        onTapped: {
            if (view.clickable)
                view.clicked()
        }
        onDoubleTapped: eventPoint => {
            view.toggleFitAround(eventPoint.position.x, eventPoint.position.y)
        }
    }
    // A pinch zooms about the point between the fingers.
    PinchHandler {
        id: pinch

        property real startMagnification: 1

        target: null
        onActiveChanged: {
            if (active)
                startMagnification = view.magnification;
        }
        onActiveScaleChanged: {
            if (!active)
                return;
            const m = view.magnification > 0 ? view.magnification : 1;
            view.zoom.setMagnificationAt(startMagnification * activeScale,
                                         (centroid.position.x - canvas.x) / m,
                                         (centroid.position.y - canvas.y) / m);
        }
    }
    HoverHandler {
        cursorShape: !view.interactive ? Qt.ArrowCursor
                   : presses.pressed && presses.dragged ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }
}
