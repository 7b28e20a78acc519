// The assistant panel's backdrop: opaque black, rounded like the panel, and a drag from anywhere
// no control covers moves the panel.
import QtQuick
import Korvane.Ui

Rectangle {
    color: ThemeColours.islandFill

    WindowMoveArea {
        anchors.fill: parent
    }
}
