// The Colours page's recent colours: "Recent" and their count (or, while a clear is asked, the
// red "Clear History" confirmation in their place), and a grid of small tiles, pinned first,
// that select a colour for the page; the grid scrolls once it holds more than it shows.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Column {
    id: column

    required property IslandColorsPageModel colors

    spacing: IslandColorsTheme.historyGap

    Item {
        width: parent.width
        height: IslandColorsTheme.historyHeader

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ThemeMetrics.spacingS
            visible: column.colors !== null && !column.colors.confirmingClear

            IslandPanelTitle {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Recent")
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: column.colors ? column.colors.countText : ""
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: ThemeType.fontSubheadline
                font.bold: true
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
            }
        }
        // Clear, then in its place the red confirmation, which grows from nine tenths at its
        // trailing edge; pressed, it goes at once.
        IslandButton {
            id: clear

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: column.colors !== null && column.colors.showsClear && !column.colors.confirmingClear
            kind: IslandButtonStyle.Text
            Accessible.name: qsTr("Clear")
            onClicked: column.colors.pressClear()

            contentItem: Text {
                text: qsTr("Clear")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, clear.hovered ? 0.9 : 0.55)
                maximumLineCount: 1
            }

            HoverToolTip {
                control: clear
                hovering: clear.hovered
                text: qsTr("Removes every color that isn't pinned")
            }
        }
        IslandConfirmationReveal {
            id: confirmation

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            shown: column.colors !== null && column.colors.showsClear && column.colors.confirmingClear

            IslandButton {
                id: confirm

                kind: IslandButtonStyle.Capsule
                Accessible.name: qsTr("Clear History")
                onClicked: {
                    confirmation.goAtOnce()
                    column.colors.pressClear()
                }

                contentItem: Rectangle {
                    implicitWidth: confirmLabel.implicitWidth + 2 * IslandColorsTheme.confirmPadding
                    implicitHeight: IslandColorsTheme.confirmHeight
                    radius: height / 2
                    color: IslandColorsTheme.clearRed

                    Text {
                        id: confirmLabel

                        anchors.centerIn: parent
                        text: qsTr("Clear History")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontSubheadline
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                        maximumLineCount: 1
                    }
                }

                HoverToolTip {
                    control: confirm
                    hovering: confirm.hovered
                    text: qsTr("Removes every color that isn't pinned")
                }
            }
        }
    }

    Flickable {
        width: parent.width
        height: column.height - y
        contentHeight: grid.height
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: grid

            width: parent.width
            spacing: IslandColorsTheme.tileGap

            Repeater {
                model: column.colors ? column.colors.tiles : []

                IslandButton {
                    id: tile

                    required property var modelData

                    kind: IslandButtonStyle.Rounded
                    cornerRadius: IslandColorsTheme.tileRadius
                    Accessible.name: modelData.name
                    Accessible.checked: modelData.selected
                    HoverToolTip {
                        control: tile
                        hovering: tile.hovered
                        text: tile.modelData.help
                        delay: 0
                    }
                    onClicked: column.colors.select(modelData.id)

                    contentItem: Item {
                        implicitWidth: IslandColorsTheme.tile
                        implicitHeight: IslandColorsTheme.tile

                        Rectangle {
                            anchors.fill: parent
                            visible: tile.modelData.selected
                            radius: IslandColorsTheme.selectedRadius
                            color: "transparent"
                            border.width: ThemeMetrics.spacingXxs
                            border.color: ThemeColours.islandText
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: tile.modelData.selected ? ThemeMetrics.spacingXs - ThemeMetrics.spacingHairline : 0
                            radius: IslandColorsTheme.tileRadius
                            color: tile.modelData.swatch
                            border.width: IslandColorsTheme.swatchEdge
                            border.color: IslandColorsTheme.swatchOutline

                            IslandSymbol {
                                anchors.top: parent.top
                                anchors.right: parent.right
                                anchors.margins: ThemeMetrics.spacingXxs + ThemeMetrics.spacingHairline
                                visible: tile.modelData.pinned
                                symbol: "pin.fill"
                                size: ThemeType.fontCaption2 - ThemeMetrics.spacingXxs
                                weight: Font.Bold
                                color: tile.modelData.ink
                            }
                        }
                    }
                }
            }
        }
    }
}
