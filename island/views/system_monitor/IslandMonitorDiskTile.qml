// The System page's disk tile: the free space of the root volume (with a warning once it is
// almost full) over the meter of the used share; the tooltip adds the capacity and the reading
// and writing rates. One element "Disk" for assistive tools.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: tile

    required property IslandSystemMonitorPageModel monitor

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Disk")
    Accessible.description: tile.monitor.diskSummary

    IslandMonitorHelp {
        text: tile.monitor.diskSummary
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        IslandPanelTitle {
            Layout.preferredHeight: 12
            text: qsTr("Disk")
            Accessible.ignored: true
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 3
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandMonitorLook.diskGap

            SymbolIcon {
                visible: tile.monitor.diskAlmostFull
                symbol: "exclamationmark.triangle.fill"
                color: IslandMonitorLook.statusAmber
                size: IslandMonitorLook.smallFont
                weight: Font.Bold
            }
            Text {
                Layout.fillWidth: true
                text: tile.monitor.diskFree
                textFormat: Text.PlainText
                Accessible.ignored: true
                font.pixelSize: IslandMonitorLook.bodyFont
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 4
        }
        IslandMeter {
            Layout.fillWidth: true
            Layout.preferredHeight: 5
            Layout.bottomMargin: IslandMonitorLook.diskGap
            filled: tile.monitor.diskMeterFilled
            fraction: tile.monitor.diskFraction
            colour: IslandMonitorLook.colour(tile.monitor.diskMeterColour)
            trackColour: IslandMonitorLook.track
        }
    }
}
