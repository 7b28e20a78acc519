// The write-up chooser on the island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingOutputChooserModel viewModel

    color: Theme.islandFill

    IslandMeetingOutputChooser {
        anchors.fill: parent
        anchors.margins: Theme.spacingXxl
        model: root.viewModel
    }
}
