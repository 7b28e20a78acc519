// The chat placeholder as the island's open panel shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    implicitWidth: 520
    implicitHeight: 110
    color: ThemeColours.islandFill

    IslandChatPlaceholder {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
    }
}
