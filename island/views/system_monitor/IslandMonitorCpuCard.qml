// The System page's CPU card: the title with the thermal badge, the total load with its
// 90-second chart, a bar per core (runs of one kind apart) and the GPU's meter row. One element
// "CPU" for assistive tools, its figures as the value.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property IslandSystemMonitorPageModel monitor

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("CPU")
    Accessible.description: card.monitor.cpuAccessibleValue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandMonitorLook.cardPadding
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 16
            spacing: IslandMonitorLook.smallGap

            IslandPanelTitle {
                text: qsTr("CPU")
                Accessible.ignored: true
            }
            Item {
                Layout.fillWidth: true
            }
            IslandMonitorBadge {
                visible: card.monitor.thermalShown
                title: card.monitor.thermalTitle
                colour: IslandMonitorLook.colour(card.monitor.thermalColour)
                symbol: card.monitor.thermalSymbol
                tooltip: card.monitor.thermalTooltip
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 4
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandMonitorLook.cardPadding

            IslandMonitorFigure {
                Layout.minimumWidth: 52
                text: card.monitor.cpuFigure
                shown: card.monitor.cpuFigureShown
            }
            IslandSparkline {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                monitor: card.monitor
                chart: IslandSparkline.Cpu
                colours: [ThemeColours.islandText]
                trackColour: IslandMonitorLook.track
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 6
        }
        IslandCoreBars {
            Layout.fillWidth: true
            Layout.preferredHeight: 14
            loads: card.monitor.coreLoads
            kinds: card.monitor.coreKinds
            trackColour: IslandMonitorLook.track
            efficiencyColour: IslandMonitorLook.efficiencyFill
            performanceColour: IslandMonitorLook.performanceFill
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 6
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 14
            spacing: IslandMonitorLook.legendGap

            Text {
                text: qsTr("GPU")
                textFormat: Text.PlainText
                Accessible.ignored: true
                font.pixelSize: IslandMonitorLook.titleFont
                font.weight: Font.DemiBold
                color: IslandMonitorLook.label
            }
            IslandMeter {
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                filled: card.monitor.gpuShown
                fraction: card.monitor.gpuFraction
                colour: IslandMonitorLook.meterFill
                trackColour: IslandMonitorLook.track
            }
            Text {
                Layout.minimumWidth: 30
                horizontalAlignment: Text.AlignRight
                text: card.monitor.gpuText
                textFormat: Text.PlainText
                Accessible.ignored: true
                font.pixelSize: IslandMonitorLook.titleFont
                font.weight: Font.DemiBold
                color: IslandMonitorLook.value
            }
        }
    }
}
