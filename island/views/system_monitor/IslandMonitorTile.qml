// A tile of the monitor page's lower row: its content padded inside a card background with the
// tile's corner radius.
import QtQuick
import Korvane.Island

Item {
    id: tile

    default property alias content: body.data

    IslandCardBackground {
        anchors.fill: parent
        cornerRadius: IslandMonitorLook.tileRadius
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.leftMargin: IslandMonitorLook.tilePaddingX
        anchors.rightMargin: IslandMonitorLook.tilePaddingX
        anchors.topMargin: IslandMonitorLook.tilePaddingY
        anchors.bottomMargin: IslandMonitorLook.tilePaddingY
    }
}
