// The editor's page with no widget on it: a dashed rounded outline around how to add one.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    IslandHomeDashedOutline {
        anchors.fill: parent
        edge: Theme.islandHomeDashedEdge
        cornerRadius: Theme.islandHomeTileRadius
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Click + on a widget below to put it on Home.")
        font.pixelSize: Theme.islandHomeWidgetTitle
        font.weight: Font.Medium
        color: Theme.islandHomeEmptyTextColor
        wrapMode: Text.Wrap
    }
}
