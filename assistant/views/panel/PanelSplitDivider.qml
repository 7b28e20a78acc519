// The divider between two columns of a panel: an 8-point transparent strip with a 12-point handle
// centred over it. Dragging the handle reports the pointer's horizontal movement since the last
// report (never a zero one) and never moves the window; a double click reports itself.
import QtQuick

Item {
    id: root

    signal dragBy(real by)
    signal doubleClicked()

    implicitWidth: 8

    MouseArea {
        id: handle

        property real lastX: 0

        anchors.centerIn: parent
        width: 12
        height: parent.height
        cursorShape: Qt.SizeHorCursor
        preventStealing: true
        // Dragged with the pointer only; the columns keep working without it.
        Accessible.ignored: true
        onPressed: (mouse) => { lastX = mapToGlobal(mouse.x, 0).x; }
        onPositionChanged: (mouse) => {
            const x = mapToGlobal(mouse.x, 0).x;
            const movement = x - lastX;
            lastX = x;
            if (movement !== 0) root.dragBy(movement);
        }
        onDoubleClicked: root.doubleClicked()
    }
}
