// The chip at the foot of a quick-control tile: its language segments side by side, an arrow
// between two; a segment with a picker is a button that opens that chooser, one without is plain
// dim text. A single chip (one segment that opens one) shows a small chevron. Tinted with the
// control's colour while the control is lit and a segment opens something.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: chip

    // The tile's IslandQuickTileRow.
    required property var tile
    // Asked to open a chooser (a QuickPicker as a number).
    signal open(int picker)

    implicitWidth: segments.implicitWidth
    implicitHeight: IslandQuickControlsTheme.chipHeight
    radius: IslandQuickControlsTheme.chipRadius
    color: tile.chipTinted ? ThemeColours.withAlpha(tile.tint, IslandQuickControlsTheme.chipTint)
                           : IslandQuickControlsTheme.chipRest
    clip: true

    Row {
        id: segments

        height: parent.height

        Repeater {
            model: chip.tile.chip

            Row {
                id: segment

                required property var modelData
                required property int index

                height: segments.height

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: segment.index > 0
                    symbol: "arrow.right"
                    size: IslandQuickControlsTheme.chipArrow
                    weight: Font.Bold
                    color: IslandQuickControlsTheme.chipArrowColour
                    Accessible.ignored: true
                }
                Loader {
                    height: parent.height
                    sourceComponent: segment.modelData.picker >= 0 ? button : still
                }

                Component {
                    id: label

                    Item {
                        id: segmentLabel

                        readonly property real leading: segment.index === 0
                                                        ? IslandQuickControlsTheme.chipEnd
                                                        : IslandQuickControlsTheme.chipInner
                        readonly property real trailing: segment.index < chip.tile.chip.length - 1
                                                         ? IslandQuickControlsTheme.chipInner
                                                         : chip.tile.chipSingle
                                                           ? IslandQuickControlsTheme.chipSingleEnd
                                                           : IslandQuickControlsTheme.chipEnd
                        property color ink: IslandQuickControlsTheme.chipStill

                        implicitWidth: leading + line.implicitWidth + trailing
                        implicitHeight: IslandQuickControlsTheme.chipHeight

                        Row {
                            id: line

                            x: parent.leading
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: IslandQuickControlsTheme.chipTextGap

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: segment.modelData.text
                                textFormat: Text.PlainText
                                font.pixelSize: IslandQuickControlsTheme.chipFont
                                font.weight: Font.DemiBold
                                maximumLineCount: 1
                                color: segmentLabel.ink
                            }
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: chip.tile.chipSingle
                                symbol: "chevron.down"
                                size: IslandQuickControlsTheme.chipChevron
                                weight: Font.Bold
                                color: segmentLabel.ink
                                opacity: 0.6
                                Accessible.ignored: true
                            }
                        }
                    }
                }
                Component {
                    id: still

                    Loader {
                        sourceComponent: label
                    }
                }
                Component {
                    id: button

                    IslandButton {
                        id: segmentButton

                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandQuickControlsTheme.chipRadius
                        height: IslandQuickControlsTheme.chipHeight
                        Accessible.name: segment.modelData.pickerTitle
                        Accessible.description: segment.modelData.text
                        onClicked: chip.open(segment.modelData.picker)
                        contentItem: Loader {
                            sourceComponent: label
                            onLoaded: item.ink = ThemeColours.islandText
                        }

                        HoverToolTip {
                            control: segmentButton
                            hovering: segmentButton.hovered
                            text: segment.modelData.pickerTitle
                        }
                    }
                }
            }
        }
    }
}
