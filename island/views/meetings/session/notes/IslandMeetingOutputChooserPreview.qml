// The write-up chooser on the island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingOutputChooserModel viewModel

    color: ThemeColours.islandFill

    IslandMeetingOutputChooser {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXxl
        model: root.viewModel
    }
}
