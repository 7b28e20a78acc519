// The System page's memory card: the title with the pressure badge, the memory in use of the
// installed memory, the stacked bar of apps, wired and compressed memory (its tooltip tells the
// cached files) and the legend. One element "Memory" for assistive tools.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property IslandSystemMonitorPageModel monitor

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Memory")
    Accessible.description: card.monitor.memoryAccessibleValue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandMonitorLook.cardPadding
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 16
            spacing: IslandMonitorLook.smallGap

            IslandPanelTitle {
                text: qsTr("Memory")
                Accessible.ignored: true
            }
            Item {
                Layout.fillWidth: true
            }
            IslandMonitorBadge {
                visible: card.monitor.pressureShown
                title: card.monitor.pressureTitle
                colour: IslandMonitorLook.colour(card.monitor.pressureColour)
                tooltip: card.monitor.pressureTooltip
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 4
        }
        Row {
            spacing: IslandMonitorLook.figureGap

            IslandMonitorFigure {
                id: figure

                text: card.monitor.memoryFigure
                shown: card.monitor.memoryFigureShown
            }
            Text {
                anchors.baseline: figure.baseline
                visible: card.monitor.memoryFigureShown
                text: card.monitor.memoryOfText
                textFormat: Text.PlainText
                font.pixelSize: IslandMonitorLook.bodyFont
                font.weight: Font.Medium
                color: IslandMonitorLook.ofText
                Accessible.ignored: true
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 5
        }
        IslandStackedBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 6
            total: card.monitor.memoryTotal
            values: card.monitor.memoryParts
            colours: [IslandMonitorLook.appsBlue, IslandMonitorLook.wiredOrange,
                IslandMonitorLook.compressedGreen]
            trackColour: IslandMonitorLook.track

            IslandMonitorHelp {
                text: card.monitor.memoryBarTooltip
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 5
        }
        GridLayout {
            columns: 2
            columnSpacing: IslandMonitorLook.legendGap
            rowSpacing: IslandMonitorLook.tinyGap

            Repeater {
                model: card.monitor.memoryLegend

                IslandMonitorLegendItem {
                    required property var modelData

                    title: modelData.title
                    value: modelData.value
                    swatch: modelData.swatch
                    symbol: modelData.symbol
                }
            }
        }
    }
}
