// The Colours page's "Copy As" list: the colour in hand in all nine formats, one line each with
// the radio that makes the format the copy format, its title, its code and the mark that shows
// the copy (a green check) or, under the pointer, that a click copies it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Column {
    id: list

    required property IslandColorsPageModel colors

    spacing: ThemeMetrics.spacingS

    IslandPanelTitle {
        text: qsTr("Copy As")
    }
    TextMetrics {
        id: widest

        text: list.colors ? list.colors.widestTitle : ""
        font.pixelSize: IslandColorsTheme.rowTitleFont
        font.weight: Font.DemiBold
    }

    Column {
        width: parent.width
        spacing: ThemeMetrics.spacingHairline

        Repeater {
            model: list.colors ? list.colors.formats : []

            Row {
                id: line

                required property var modelData
                required property int index

                width: list.width

                IslandButton {
                    id: radio

                    kind: IslandButtonStyle.Text
                    Accessible.name: line.modelData.radioName
                    Accessible.checked: line.modelData.isDefault
                    HoverToolTip {
                        control: radio
                        hovering: radio.hovered
                        text: line.modelData.radioHelp
                        delay: 0
                    }
                    onClicked: list.colors.chooseFormat(line.index)

                    contentItem: Item {
                        implicitWidth: IslandColorsTheme.radioWidth
                        implicitHeight: IslandColorsTheme.rowHeight

                        IslandSymbol {
                            anchors.centerIn: parent
                            symbol: line.modelData.isDefault ? "largecircle.fill.circle" : "circle"
                            size: ThemeType.fontSubheadline
                            weight: Font.Medium
                            color: line.modelData.isDefault ? ThemeColours.islandText
                                                            : ThemeColours.withAlpha(ThemeColours.islandText, radio.hovered ? 0.75 : 0.25)
                        }
                    }
                }
                IslandButton {
                    id: row

                    width: line.width - IslandColorsTheme.radioWidth
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: IslandColorsTheme.rowRadius
                    Accessible.name: line.modelData.title
                    Accessible.description: line.modelData.value
                    Accessible.checked: line.modelData.copied
                    HoverToolTip {
                        control: row
                        hovering: row.hovered
                        text: qsTr("Copy %1").arg(line.modelData.value)
                        delay: 0
                    }
                    onClicked: list.colors.copyFormat(line.index)

                    contentItem: Item {
                        implicitHeight: IslandColorsTheme.rowHeight

                        Text {
                            id: title

                            anchors.left: parent.left
                            anchors.leftMargin: ThemeMetrics.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.ceil(widest.advanceWidth) + ThemeMetrics.spacingXxs
                            text: line.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: IslandColorsTheme.rowTitleFont
                            font.weight: Font.DemiBold
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                            maximumLineCount: 1
                        }
                        Text {
                            anchors.left: title.right
                            anchors.leftMargin: ThemeMetrics.spacingS
                            anchors.right: mark.left
                            anchors.rightMargin: ThemeMetrics.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            text: line.modelData.value
                            textFormat: Text.PlainText
                            font.family: ThemeType.monospaceFamily
                            font.pixelSize: IslandColorsTheme.rowValueFont
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.92)
                            // A long code (the Swift and AppKit ones) shrinks to 85% before
                            // it is cut at the tail.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.ceil(IslandColorsTheme.rowValueFont
                                                        * IslandColorsTheme.rowValueShrink)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        IslandSymbol {
                            id: mark

                            anchors.right: parent.right
                            anchors.rightMargin: ThemeMetrics.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            width: IslandColorsTheme.rowMark
                            symbol: line.modelData.copied ? "checkmark" : "doc.on.doc"
                            size: ThemeType.fontCaption
                            weight: Font.Bold
                            color: line.modelData.copied ? IslandColorsTheme.green
                                                         : (row.hovered ? ThemeColours.withAlpha(ThemeColours.islandText, 0.6) : "transparent")
                        }
                    }
                }
            }
        }
    }
}
