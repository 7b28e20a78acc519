// The editor's page with no widget on it: a dashed rounded outline around how to add one.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    IslandHomeDashedOutline {
        anchors.fill: parent
        edge: IslandHomeTheme.dashedEdge
        cornerRadius: ThemeMetrics.islandHomeTileRadius
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * ThemeMetrics.spacingXxl
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Click + on a widget below to put it on Home.")
        font.pixelSize: IslandHomeTheme.widgetTitle
        font.weight: Font.Medium
        color: IslandHomeTheme.emptyTextColor
        wrapMode: Text.Wrap
    }
}
