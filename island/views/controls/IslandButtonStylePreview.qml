// The island's button style in each of its states, for the pictures of the views: one row per
// kind (rounded, tool, tab, capsule, text) and one for surfaces, one column per state. Labels
// whose colour follows the hover state turn from grey to white where the button is lit.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    // The states shown, one per column.
    readonly property var states: [
        {title: qsTr("Resting"), over: false, down: false, enabled: true, contrast: false, still: false},
        {title: qsTr("Hovered"), over: true, down: false, enabled: true, contrast: false, still: false},
        {title: qsTr("Pressed"), over: true, down: true, enabled: true, contrast: false, still: false},
        {title: qsTr("Disabled"), over: true, down: false, enabled: false, contrast: false, still: false},
        {title: qsTr("More contrast"), over: true, down: false, enabled: true, contrast: true, still: false},
        {title: qsTr("Less motion"), over: true, down: false, enabled: true, contrast: false, still: true}
    ]

    implicitWidth: grid.implicitWidth + 2 * Theme.spacingXxxl
    implicitHeight: grid.implicitHeight + 2 * Theme.spacingXxxl
    color: Theme.islandFill

    component Cell: Item {
        implicitWidth: 104
        implicitHeight: 52
    }

    component Caption: Text {
        color: Theme.islandTextSecondary
        font.pixelSize: Theme.fontCaption
        Layout.alignment: Qt.AlignVCenter
    }

    // A styled button in one of the states above.
    component Sample: IslandButton {
        required property var look

        anchors.centerIn: parent
        Accessible.name: look.title
        pointerOver: look.over
        down: look.down
        enabled: look.enabled
        increasedContrast: look.contrast
        reduceMotion: look.still
    }

    // A label in the hover colours of the island: grey at rest, white when lit.
    component HoverLabel: Text {
        color: tint.color
        font.pixelSize: Theme.fontBody

        IslandHoverColor {
            id: tint

            resting: Theme.islandTextSecondary
            hovered: Theme.islandText
        }
    }

    GridLayout {
        id: grid

        anchors.centerIn: parent
        columns: root.states.length + 1
        columnSpacing: 0
        rowSpacing: 0

        Caption {}
        Repeater {
            model: root.states
            Caption {
                required property var modelData
                text: modelData.title
                Layout.alignment: Qt.AlignHCenter
            }
        }

        Caption { text: qsTr("Rounded") }
        Repeater {
            model: root.states
            Cell {
                id: roundedCell

                required property var modelData
                Sample {
                    look: roundedCell.modelData
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: Theme.radiusMedium
                    contentItem: HoverLabel {
                        text: qsTr("Open")
                        leftPadding: Theme.spacingXl
                        rightPadding: Theme.spacingXl
                        topPadding: Theme.spacingS
                        bottomPadding: Theme.spacingS
                    }
                }
            }
        }

        Caption { text: qsTr("Tool") }
        Repeater {
            model: root.states
            Cell {
                id: toolCell

                required property var modelData
                Sample {
                    look: toolCell.modelData
                    kind: IslandButtonStyle.Tool
                    contentItem: Item {
                        implicitWidth: 36
                        implicitHeight: 36
                        IslandSymbol {
                            anchors.centerIn: parent
                            symbol: "timer"
                            size: 17
                            color: tint.color
                            IslandHoverColor {
                                id: tint
                                resting: Theme.islandTextSecondary
                                hovered: Theme.islandText
                            }
                        }
                    }
                }
            }
        }

        Caption { text: qsTr("Tab") }
        Repeater {
            model: root.states
            Cell {
                id: tabCell

                required property var modelData
                Sample {
                    look: tabCell.modelData
                    kind: IslandButtonStyle.Tab
                    contentItem: RowLayout {
                        spacing: Theme.spacingXs
                        Item { implicitWidth: Theme.spacingS }
                        IslandSymbol {
                            symbol: "music.note"
                            size: 13
                            color: Theme.islandText
                        }
                        HoverLabel {
                            text: qsTr("Music")
                            topPadding: Theme.spacingS
                            bottomPadding: Theme.spacingS
                        }
                        Item { implicitWidth: Theme.spacingS }
                    }
                }
            }
        }

        Caption { text: qsTr("Capsule") }
        Repeater {
            model: root.states
            Cell {
                id: capsuleCell

                required property var modelData
                Sample {
                    look: capsuleCell.modelData
                    kind: IslandButtonStyle.Capsule
                    background: Rectangle {
                        radius: height / 2
                        color: Theme.islandCard
                    }
                    contentItem: HoverLabel {
                        text: qsTr("Copy")
                        leftPadding: Theme.spacingXl
                        rightPadding: Theme.spacingXl
                        topPadding: Theme.spacingS
                        bottomPadding: Theme.spacingS
                    }
                }
            }
        }

        Caption { text: qsTr("Text") }
        Repeater {
            model: root.states
            Cell {
                id: textCell

                required property var modelData
                Sample {
                    look: textCell.modelData
                    kind: IslandButtonStyle.Text
                    contentItem: HoverLabel {
                        text: qsTr("Settings")
                    }
                }
            }
        }

        Caption { text: qsTr("Surface") }
        Repeater {
            model: root.states
            Cell {
                id: surfaceCell

                required property var modelData
                IslandSurface {
                    anchors.centerIn: parent
                    width: 92
                    height: 40
                    cornerRadius: Theme.radiusSmall
                    isLit: surfaceCell.modelData.over && surfaceCell.modelData.enabled
                    isPressed: surfaceCell.modelData.down
                    increasedContrast: surfaceCell.modelData.contrast

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        color: Theme.islandCard
                        HoverLabel {
                            anchors.centerIn: parent
                            text: qsTr("clip.png")
                        }
                    }
                }
            }
        }
    }
}
