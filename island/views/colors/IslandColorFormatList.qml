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

    spacing: IslandColorsTheme.formatListSpacing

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
                IslandColorFormatRow {
                    width: line.width - IslandColorsTheme.radioWidth
                    title: line.modelData.title
                    value: line.modelData.value
                    copied: line.modelData.copied
                    labelWidth: Math.ceil(widest.advanceWidth) + ThemeMetrics.spacingXxs
                    // A long code (the Swift and AppKit ones) shrinks to 85% before it is cut at
                    // the tail.
                    valueShrink: IslandColorsTheme.rowValueShrink
                    onClicked: list.colors.copyFormat(line.index)
                }
            }
        }
    }
}
