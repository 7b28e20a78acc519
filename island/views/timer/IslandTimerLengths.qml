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
    property real chipHeight: Theme.islandTimerChipHeight

    spacing: Theme.spacingS

    Repeater {
        model: lengths.page.chipRows

        Row {
            id: row

            required property var modelData

            spacing: Theme.spacingS

            Repeater {
                model: row.modelData

                IslandButton {
                    id: chip

                    required property var modelData

                    // Four to a row, like the preset rows.
                    width: (lengths.width - 3 * Theme.spacingS) / 4
                    height: lengths.chipHeight
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: Theme.islandTimerChipRadius
                    ToolTip.text: modelData.help
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    Accessible.name: modelData.label
                    Accessible.description: modelData.help
                    Accessible.selected: modelData.current
                    onClicked: lengths.page.start(modelData.seconds)

                    contentItem: Rectangle {
                        implicitWidth: label.implicitWidth
                        implicitHeight: lengths.chipHeight
                        radius: Theme.islandTimerChipRadius
                        color: chip.modelData.current
                               ? Theme.timerAccent
                               : Theme.withAlpha(Theme.islandText,
                                                 chip.modelData.recent ? 0.03 : 0.09)
                        border.width: chip.modelData.recent && !chip.modelData.current ? 1 : 0
                        border.color: Theme.withAlpha(Theme.islandText, 0.16)

                        Text {
                            id: label

                            anchors.fill: parent
                            leftPadding: Theme.spacingXs
                            rightPadding: Theme.spacingXs
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: chip.modelData.label
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.islandTimerChipFont
                            font.weight: Font.DemiBold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.round(Theme.islandTimerChipFont * 0.7)
                            maximumLineCount: 1
                            color: chip.modelData.current ? Theme.islandOnAccent : Theme.islandText
                        }
                    }
                }
            }
        }
    }
}
