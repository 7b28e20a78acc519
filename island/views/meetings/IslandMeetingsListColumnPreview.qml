// The Meetings page's list column at its width on the island's dark surface, for the pictures of
// the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingsListColumnModel viewModel

    implicitWidth: IslandMeetingsTheme.listWidth + 2 * ThemeMetrics.spacingXl
    implicitHeight: 420
    color: ThemeColours.islandFill

    IslandMeetingsListColumn {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        viewModel: root.viewModel
    }
}
