// The Meetings placeholder as the island's open panel shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    implicitWidth: 820
    implicitHeight: 400
    color: ThemeColours.islandFill

    IslandMeetingsPlaceholder {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
    }
}
