// The screenshot countdown strip at the compact height in a black pill, for the pictures of the
// views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandViewModel viewModel

    implicitWidth: 260
    implicitHeight: 80
    color: ThemeColours.islandRecordingPeekFill

    Rectangle {
        anchors.centerIn: parent
        width: 200
        height: 32
        radius: height / 2
        color: ThemeColours.islandFill

        IslandScreenshotStrip {
            anchors.fill: parent
            card: root.viewModel.screenshotCard
        }
    }
}
