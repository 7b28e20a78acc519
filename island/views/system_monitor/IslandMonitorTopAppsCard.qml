// The System page's top applications: the ranking picker (CPU, Memory and, where the machine
// reports energy, Energy), up to five rows ranked by it, each with a bar of its share of the top
// row, and the time since the system started beside the button that opens the desktop's process
// monitor where one is installed. "Measuring…" until the first two readings.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property IslandSystemMonitorPageModel monitor

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandMonitorLook.cardPadding
        spacing: 0

        Rectangle {
            Layout.preferredHeight: 26
            implicitWidth: segments.implicitWidth + 2 * segments.anchors.margins
            radius: IslandMonitorLook.pickerRadius
            color: IslandMonitorLook.pickerFill

            Row {
                id: segments

                anchors.fill: parent
                anchors.margins: IslandMonitorLook.hairGap
                spacing: IslandMonitorLook.hairGap

                Repeater {
                    model: card.monitor.rankings

                    IslandButton {
                        id: segment

                        required property var modelData

                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandMonitorLook.segmentRadius
                        height: 22
                        Accessible.name: segment.modelData.title
                        Accessible.checkable: true
                        Accessible.checked: segment.modelData.selected
                        onClicked: card.monitor.chooseRanking(segment.modelData.ranking)

                        contentItem: Text {
                            height: 22
                            leftPadding: IslandMonitorLook.segmentPadding
                            rightPadding: IslandMonitorLook.segmentPadding
                            verticalAlignment: Text.AlignVCenter
                            text: segment.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: IslandMonitorLook.bodyFont
                            font.weight: Font.DemiBold
                            color: segment.modelData.selected ? ThemeColours.islandText
                                                              : IslandMonitorLook.label
                        }

                        Rectangle {
                            anchors.fill: parent
                            z: -1
                            radius: IslandMonitorLook.segmentRadius
                            color: segment.modelData.selected ? IslandMonitorLook.pickerSelected
                                                              : "transparent"
                        }
                    }
                }
            }
        }
        Item {
            Layout.preferredHeight: 8
        }
        Text {
            Layout.fillWidth: true
            Layout.preferredHeight: 118
            visible: card.monitor.measuring
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Measuring\u2026")
            textFormat: Text.PlainText
            font.pixelSize: IslandMonitorLook.bodyFont
            font.weight: Font.Medium
            color: IslandMonitorLook.faint
        }
        Column {
            Layout.fillWidth: true
            visible: !card.monitor.measuring
            spacing: IslandMonitorLook.hairGap

            Repeater {
                model: card.monitor.appRows

                IslandMonitorAppRow {
                    required property var modelData

                    width: parent.width
                    row: modelData
                }
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 6
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandMonitorLook.hairGap

            Text {
                Layout.fillWidth: true
                Layout.preferredHeight: 14
                text: card.monitor.uptimeLine
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: IslandMonitorLook.titleFont
                font.weight: Font.Medium
                color: IslandMonitorLook.faint
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            IslandButton {
                id: openMonitor

                visible: card.monitor.processMonitorShown
                kind: IslandButtonStyle.Text
                Accessible.name: card.monitor.processMonitorTitle
                onClicked: card.monitor.openProcessMonitor()

                contentItem: Text {
                    text: card.monitor.processMonitorTitle
                    textFormat: Text.PlainText
                    font.pixelSize: IslandMonitorLook.titleFont
                    font.weight: Font.DemiBold
                    color: openMonitor.hovered ? ThemeColours.islandText : IslandMonitorLook.label
                    maximumLineCount: 1
                }
            }
        }
    }
}
