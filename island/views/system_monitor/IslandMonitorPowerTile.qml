// The System page's power tile: the whole machine's draw with its chart and, where the machine
// has fans, the fastest one's speed (its tooltip lists every fan). One element "Power" for
// assistive tools.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: tile

    required property IslandSystemMonitorPageModel monitor

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Power")
    Accessible.description: tile.monitor.powerAccessibleValue

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        IslandPanelTitle {
            Layout.preferredHeight: 12
            text: qsTr("Power")
            Accessible.ignored: true
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 3
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandMonitorLook.legendGap

            Text {
                text: tile.monitor.powerDraw
                textFormat: Text.PlainText
                Accessible.ignored: true
                font.pixelSize: IslandMonitorLook.bodyFont
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
            }
            Item {
                Layout.fillWidth: true
            }
            Item {
                visible: tile.monitor.fansShown
                implicitWidth: fans.implicitWidth
                implicitHeight: fans.implicitHeight

                Row {
                    id: fans

                    spacing: IslandMonitorLook.tinyGap

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "fan.fill"
                        color: tile.monitor.fansSpinning ? IslandMonitorLook.fanSpinning
                                                         : IslandMonitorLook.faint
                        size: IslandMonitorLook.tinyFont
                        weight: Font.DemiBold
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tile.monitor.fanSpeed
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                        font.pixelSize: IslandMonitorLook.titleFont
                        font.weight: Font.Medium
                        color: tile.monitor.fansSpinning ? IslandMonitorLook.fanSpeedSpinning
                                                         : IslandMonitorLook.fanSpeedStill
                    }
                }
                IslandMonitorHelp {
                    text: tile.monitor.fansHelp
                }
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
            chart: IslandSparkline.Power
            colours: [ThemeColours.islandText]
            trackColour: IslandMonitorLook.track
        }
    }
}
