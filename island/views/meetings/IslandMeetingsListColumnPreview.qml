// The Meetings page's list column at its width on the island's dark surface, for the pictures of
// the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingsListColumnModel viewModel

    implicitWidth: Theme.islandMeetingsListWidth + 2 * Theme.spacingXl
    implicitHeight: 420
    color: Theme.islandFill

    IslandMeetingsListColumn {
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        viewModel: root.viewModel
    }
}
