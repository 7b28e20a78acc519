// A picture shown at its zoom's magnification in a view that scrolls: a picture smaller than the
// view sits in its middle; one larger can be panned by dragging when `pansByDragging` is set. The
// zoom keeps the middle of the view in place, and follows the fit as the view is resized while
// it is at fit. A click that is not a drag sends `clicked`. The picture is the view's content,
// laid out on a canvas of `imageSize` points scaled by the magnification.
import QtQuick
import Korvane.Assistant

Flickable {
    id: view

    required property ImageZoomModel zoom
    required property size imageSize
    property bool pansByDragging: false
    // What assistive tools call the picture.
    property string label
    default property alias content: canvas.data
    readonly property real magnification: zoom.magnification
    readonly property real scaledWidth: imageSize.width * magnification
    readonly property real scaledHeight: imageSize.height * magnification
    // Half a point of slack before a picture counts as larger than the view.
    readonly property bool overflows: scaledWidth > width + 0.5 || scaledHeight > height + 0.5

    signal clicked()

    clip: true
    interactive: pansByDragging && overflows
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalAndVerticalFlick
    Accessible.role: Accessible.Graphic
    Accessible.name: label
    Accessible.onPressAction: view.clicked()

    // The content grows and shrinks about the middle of the view, never past its edges.
    function relayout() {
        const middle = Qt.point(contentX + width / 2, contentY + height / 2);
        resizeContent(Math.max(width, scaledWidth), Math.max(height, scaledHeight), middle);
        contentX = Math.max(0, Math.min(contentX, contentWidth - width));
        contentY = Math.max(0, Math.min(contentY, contentHeight - height));
    }
    function fitToView() {
        if (width > 0 && height > 0)
            zoom.setSizes(imageSize.width, imageSize.height, width, height);
        relayout();
    }

    contentWidth: width
    contentHeight: height
    onWidthChanged: fitToView()
    onHeightChanged: fitToView()
    onMagnificationChanged: relayout()
    Component.onCompleted: fitToView()

    Item {
        id: canvas

        x: (view.contentWidth - view.scaledWidth) / 2
        y: (view.contentHeight - view.scaledHeight) / 2
        width: view.scaledWidth
        height: view.scaledHeight
    }
    TapHandler {
        onTapped: view.clicked()
    }
    HoverHandler {
        cursorShape: !view.interactive ? Qt.ArrowCursor
                                       : view.dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }
}
