// The "Quick Start" chips: two rows of preset lengths and, when there are any, a row of recent
// ones. A chip of the length now counting down is black on the timer's accent; a recent chip is
// fainter with a thin border. A click starts a countdown of the chip's length.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Column {
    id: lengths

    // An IslandTimerPageModel.
    required property var page
    property real chipHeight: IslandTimerTheme.chipHeight

    spacing: ThemeMetrics.spacingS

    Repeater {
        model: lengths.page.chipRows

        Row {
            id: row

            required property var modelData

            spacing: ThemeMetrics.spacingS

            Repeater {
                model: row.modelData

                IslandButton {
                    id: chip

                    required property var modelData

                    // Four to a row, like the preset rows.
                    width: (lengths.width - 3 * ThemeMetrics.spacingS) / 4
                    height: lengths.chipHeight
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: IslandTimerTheme.chipRadius
                    HoverToolTip {
                        control: chip
                        hovering: chip.hovered
                        text: chip.modelData.help
                        delay: 500
                    }
                    Accessible.name: modelData.label
                    Accessible.description: modelData.help
                    Accessible.selected: modelData.current
                    onClicked: lengths.page.start(modelData.seconds)

                    contentItem: Rectangle {
                        implicitWidth: label.implicitWidth
                        implicitHeight: lengths.chipHeight
                        radius: IslandTimerTheme.chipRadius
                        color: chip.modelData.current
                               ? IslandTimerTheme.accent
                               : ThemeColours.withAlpha(ThemeColours.islandText,
                                                 chip.modelData.recent ? 0.03 : 0.09)
                        border.width: chip.modelData.recent && !chip.modelData.current ? 1 : 0
                        border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.16)

                        Text {
                            id: label

                            anchors.fill: parent
                            leftPadding: ThemeMetrics.spacingXs
                            rightPadding: ThemeMetrics.spacingXs
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: chip.modelData.label
                            textFormat: Text.PlainText
                            font.pixelSize: IslandTimerTheme.chipFont
                            font.weight: Font.DemiBold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.round(IslandTimerTheme.chipFont * 0.7)
                            maximumLineCount: 1
                            color: chip.modelData.current ? ThemeColours.islandOnAccent : ThemeColours.islandText
                        }
                    }
                }
            }
        }
    }
}
