// Home with no widget on it: the grid symbol, what Home is for, and a capsule that starts editing.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: empty

    signal edit

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: ThemeMetrics.spacingXxxl
        width: parent.width - 2 * ThemeMetrics.spacingXxxl
        spacing: IslandHomeTheme.emptyGap

        SymbolIcon {
            id: symbol

            anchors.verticalCenter: parent.verticalCenter
            symbol: "square.grid.2x2"
            size: IslandHomeTheme.emptySymbol
            weight: Font.Medium
            color: IslandHomeTheme.emptySymbolColor
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - symbol.width - button.width - 2 * IslandHomeTheme.emptyGap
            spacing: IslandHomeTheme.emptyLineGap

            Text {
                width: parent.width
                text: qsTr("No widgets on Home")
                font.pixelSize: IslandHomeTheme.emptyTitle
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
            }
            Text {
                width: parent.width
                text: qsTr("Add the ones you use most, for a glance at them every time the Island opens.")
                font.pixelSize: IslandHomeTheme.emptyText
                font.weight: Font.Medium
                color: IslandHomeTheme.emptyTextColor
                wrapMode: Text.Wrap
            }
        }
        IslandCapsuleButton {
            id: button

            anchors.verticalCenter: parent.verticalCenter
            title: qsTr("Edit Widgets")
            symbol: "square.grid.2x2"
            onClicked: empty.edit()
        }
    }
}
