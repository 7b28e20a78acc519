// The island's button style in each of its states, for the pictures of the views: one row per
// kind (rounded, tool, tab, capsule, text) and one for surfaces, one column per state (the last
// shows the frame of a focus that came from Tab). Labels whose colour follows the hover state
// turn from grey to white where the button is lit.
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
        {title: qsTr("Resting"), over: false, down: false, enabled: true, contrast: false, still: false, focused: false},
        {title: qsTr("Hovered"), over: true, down: false, enabled: true, contrast: false, still: false, focused: false},
        {title: qsTr("Pressed"), over: true, down: true, enabled: true, contrast: false, still: false, focused: false},
        {title: qsTr("Disabled"), over: true, down: false, enabled: false, contrast: false, still: false, focused: false},
        {title: qsTr("More contrast"), over: true, down: false, enabled: true, contrast: true, still: false, focused: false},
        {title: qsTr("Less motion"), over: true, down: false, enabled: true, contrast: false, still: true, focused: false},
        {title: qsTr("Keyboard focus"), over: false, down: false, enabled: true, contrast: false, still: false, focused: true}
    ]

    implicitWidth: grid.implicitWidth + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: grid.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandFill

    component Cell: Item {
        implicitWidth: 104
        implicitHeight: 52
    }

    component Caption: Text {
        color: ThemeColours.islandTextSecondary
        font.pixelSize: ThemeType.fontCaption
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
        keyboardFocused: look.focused
    }

    // A label in the hover colours of the island: grey at rest, white when lit.
    component HoverLabel: Text {
        color: tint.color
        font.pixelSize: ThemeType.fontBody

        IslandHoverColor {
            id: tint

            resting: ThemeColours.islandTextSecondary
            hovered: ThemeColours.islandText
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
                    cornerRadius: ThemeMetrics.radiusMedium
                    contentItem: HoverLabel {
                        text: qsTr("Open")
                        leftPadding: ThemeMetrics.spacingXl
                        rightPadding: ThemeMetrics.spacingXl
                        topPadding: ThemeMetrics.spacingS
                        bottomPadding: ThemeMetrics.spacingS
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
                                resting: ThemeColours.islandTextSecondary
                                hovered: ThemeColours.islandText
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
                        spacing: ThemeMetrics.spacingXs
                        Item { implicitWidth: ThemeMetrics.spacingS }
                        IslandSymbol {
                            symbol: "music.note"
                            size: 13
                            color: ThemeColours.islandText
                        }
                        HoverLabel {
                            text: qsTr("Music")
                            topPadding: ThemeMetrics.spacingS
                            bottomPadding: ThemeMetrics.spacingS
                        }
                        Item { implicitWidth: ThemeMetrics.spacingS }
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
                        color: ThemeColours.islandCard
                    }
                    contentItem: HoverLabel {
                        text: qsTr("Copy")
                        leftPadding: ThemeMetrics.spacingXl
                        rightPadding: ThemeMetrics.spacingXl
                        topPadding: ThemeMetrics.spacingS
                        bottomPadding: ThemeMetrics.spacingS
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
                    cornerRadius: ThemeMetrics.radiusSmall
                    isLit: surfaceCell.modelData.over && surfaceCell.modelData.enabled
                    isPressed: surfaceCell.modelData.down
                    increasedContrast: surfaceCell.modelData.contrast

                    Rectangle {
                        anchors.fill: parent
                        radius: ThemeMetrics.radiusSmall
                        color: ThemeColours.islandCard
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
