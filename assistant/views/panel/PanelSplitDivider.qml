// The divider between two columns of a panel: an 8-point transparent strip with a 12-point handle
// centred over it, whose pointer PanelSplitHandle reads: dragging the handle reports the pointer's
// horizontal movement since the last report (never a zero one) and never moves the window; a
// double click reports itself.
import QtQuick
import Korvane.Assistant

Item {
    id: root

    signal dragBy(real by)
    signal doubleClicked()

    implicitWidth: 8

    PanelSplitHandle {
        id: logic

        onDragBy: (by) => root.dragBy(by)
        onDoubleClicked: root.doubleClicked()
    }

    MouseArea {
        id: handle

        anchors.centerIn: parent
        width: 12
        height: parent.height
        cursorShape: Qt.SizeHorCursor
        preventStealing: true
        // Dragged with the pointer only; the columns keep working without it.
        Accessible.ignored: true
        onPressed: (mouse) => logic.press(mapToGlobal(mouse.x, 0).x)
        onPositionChanged: (mouse) => logic.drag(mapToGlobal(mouse.x, 0).x)
        onDoubleClicked: logic.doubleClick()
    }
}
