// The System page's network tile: what is received and sent per second now, over the two-line
// chart of the last 90 seconds. One element "Network" for assistive tools.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: tile

    required property IslandSystemMonitorPageModel monitor

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Network")
    Accessible.description: tile.monitor.networkAccessibleValue

    IslandMonitorHelp {
        text: tile.monitor.networkTooltip
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        IslandPanelTitle {
            Layout.preferredHeight: 12
            text: qsTr("Network")
            Accessible.ignored: true
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 3
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandMonitorLook.gap

            IslandMonitorRate {
                symbol: "arrow.down"
                colour: IslandMonitorLook.appsBlue
                text: tile.monitor.received
            }
            IslandMonitorRate {
                symbol: "arrow.up"
                colour: IslandMonitorLook.wiredOrange
                text: tile.monitor.sent
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 4
        }
        IslandSparkline {
            Layout.fillWidth: true
            Layout.preferredHeight: 14
            monitor: tile.monitor
            chart: IslandSparkline.Network
            colours: [IslandMonitorLook.appsBlue, IslandMonitorLook.wiredOrange]
            trackColour: IslandMonitorLook.track
        }
    }
}
