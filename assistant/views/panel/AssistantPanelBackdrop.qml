// The assistant panel's backdrop: opaque black, rounded like the panel, and a press anywhere no
// control covers drags the panel.
import QtQuick
import Korvane.Ui

Rectangle {
    color: ThemeColours.islandFill

    AssistantWindowDragArea {
        anchors.fill: parent
    }
}
