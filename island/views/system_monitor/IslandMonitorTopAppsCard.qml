// The System page's top applications: the ranking picker (CPU, Memory and, where the machine
// reports energy, Energy; the chosen segment's light moving on its 0.2 s spring) beside the
// button that opens the desktop's process monitor where one is installed, up to five rows ranked
// by it (each with its application's icon, a bar of its share of the top row, and moving to its
// new place when the ranking changes), and the time since the system started.
// "Measuring…" until the first two readings.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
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

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            spacing: IslandMonitorLook.smallGap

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

                    // By place, so that the segments stay as the choice moves and their light
                    // follows it on the picker's spring; the list would make them anew.
                    Repeater {
                        model: card.monitor.rankings.length

                        IslandButton {
                            id: segment

                            required property int index
                            readonly property var modelData: card.monitor.rankings[index]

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

                                Behavior on color {
                                    ColorAnimation {
                                        duration: ThemeMotion.spring020.duration
                                        easing: ThemeMotion.spring020.easing
                                    }
                                }
                            }

                            Rectangle {
                                anchors.fill: parent
                                z: -1
                                radius: IslandMonitorLook.segmentRadius
                                color: segment.modelData.selected
                                       ? IslandMonitorLook.pickerSelected
                                       : ThemeColours.withAlpha(IslandMonitorLook.pickerSelected, 0)

                                Behavior on color {
                                    ColorAnimation {
                                        duration: ThemeMotion.spring020.duration
                                        easing: ThemeMotion.spring020.easing
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            IslandButton {
                id: openMonitor

                visible: card.monitor.processMonitorShown
                kind: IslandButtonStyle.Tool
                Accessible.name: card.monitor.processMonitorTitle
                onClicked: card.monitor.openProcessMonitor()
                HoverToolTip {
                    control: openMonitor
                    hovering: openMonitor.hovered
                    text: card.monitor.processMonitorTitle
                }

                contentItem: Item {
                    implicitWidth: IslandMonitorLook.openButton
                    implicitHeight: IslandMonitorLook.openButton

                    IslandSymbol {
                        anchors.centerIn: parent
                        symbol: "arrow.up.forward.app"
                        size: IslandMonitorLook.bodyFont
                        weight: Font.DemiBold
                        color: openTint.color

                        IslandHoverColor {
                            id: openTint

                            resting: IslandMonitorLook.label
                            hovered: ThemeColours.islandText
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
        // A row keeps its delegate as the order changes and stands at its place in the list:
        // with the picker's choice it moves there on the picker's spring, with a new reading at
        // once.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(0, rows.count * (IslandMonitorLook.appRow
                                                              + IslandMonitorLook.hairGap)
                                                - IslandMonitorLook.hairGap)
            visible: !card.monitor.measuring

            Repeater {
                id: rows

                model: card.monitor.appRowModel

                IslandMonitorAppRow {
                    required property int index

                    width: parent.width
                    y: index * (IslandMonitorLook.appRow + IslandMonitorLook.hairGap)

                    Behavior on y {
                        enabled: card.monitor.rowsGlide

                        NumberAnimation {
                            duration: ThemeMotion.spring020.duration
                            easing: ThemeMotion.spring020.easing
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 6
        }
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
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(IslandMonitorLook.titleFont * 0.85)
            elide: Text.ElideRight
        }
    }
}
