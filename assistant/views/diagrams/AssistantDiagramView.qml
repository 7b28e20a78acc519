// The card of a diagram in an answer: a header with the diagram and code switch (or the warning
// of a failed drawing), copy and open full size; under it the picture fitted to the card, a
// placeholder while it is drawn, or the diagram's source with the search matches marked.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantDiagramViewModel viewModel

    readonly property color primary: viewModel.dark ? ThemeColours.islandText : ThemeColours.textPrimary
    readonly property color secondary: ThemeColours.withAlpha(primary, 0.6)
    // Text sizes in whole points (10.5 and 11.5, rounded up).
    readonly property int headerFont: 11
    readonly property int placeholderFont: 12

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 16
    radius: ThemeMetrics.assistantDiagramRadius
    color: viewModel.dark ? ThemeColours.assistantDiagramDarkFill : ThemeColours.assistantDiagramLightFill
    border.width: 1
    border.color: ThemeColours.withAlpha(primary, 0.08)

    onWidthChanged: if (viewModel) viewModel.availableWidth = Math.max(width - 16, 0)
    Component.onCompleted: {
        viewModel.availableWidth = Math.max(width - 16, 0)
        viewModel.appear()
    }
    Component.onDestruction: viewModel.disappear()

    component HeaderButton: IslandButton {
        id: headerButton

        property string label
        property string symbol
        property bool selected
        property string help

        kind: IslandButtonStyle.Text
        HoverToolTip {
            control: headerButton
            hovering: headerButton.hovered && headerButton.help !== ""
            text: headerButton.help
            delay: 0
        }
        Accessible.name: help
        Accessible.selected: selected
        contentItem: Row {
            spacing: ThemeMetrics.spacingXs

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: headerButton.symbol !== ""
                symbol: headerButton.symbol
                size: 10.5
                color: tint.color
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: headerButton.label
                font.pixelSize: root.headerFont
                font.weight: headerButton.selected ? Font.DemiBold : Font.Medium
                color: headerButton.selected ? root.primary : tint.color
                maximumLineCount: 1
            }
            IslandHoverColor {
                id: tint

                resting: root.secondary
                hovered: root.primary
            }
        }
    }

    Column {
        id: column

        x: 8
        y: 8
        width: root.width - 16
        spacing: ThemeMetrics.spacingS

        Item {
            width: parent.width
            height: Math.max(leading.implicitHeight, copyButton.implicitHeight, 14)

            Row {
                id: leading

                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.spacingL

                Row {
                    visible: root.viewModel.failed
                    spacing: ThemeMetrics.spacingXs

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "exclamationmark.triangle"
                        size: 10.5
                        color: root.secondary
                    }
                    Text {
                        id: failureText

                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Couldn't draw this diagram")
                        font.pixelSize: root.headerFont
                        font.weight: Font.Medium
                        color: root.secondary
                        maximumLineCount: 1

                        HoverHandler { id: warningHover }
                        HoverToolTip {
                            control: failureText
                            hovering: warningHover.hovered
                            text: root.viewModel.failureSummary
                            delay: 0
                        }
                    }
                }
                HeaderButton {
                    visible: !root.viewModel.failed
                    label: qsTr("Diagram")
                    help: qsTr("Show diagram")
                    selected: !root.viewModel.showsCode
                    onClicked: root.viewModel.showDiagram()
                }
                HeaderButton {
                    visible: !root.viewModel.failed
                    label: qsTr("Code")
                    help: qsTr("Show code")
                    selected: root.viewModel.showsCode
                    onClicked: root.viewModel.showCode()
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.spacingL

                // Copy: "Copied" comes in on its spring of 0.15 s and goes on that of 0.2 s.
                IslandButton {
                    id: copyButton

                    readonly property string help: root.viewModel.showsPicture ? qsTr("Copy image")
                                                                               : qsTr("Copy code")

                    kind: IslandButtonStyle.Text
                    HoverToolTip {
                        control: copyButton
                        hovering: copyButton.hovered
                        text: copyButton.help
                        delay: 0
                    }
                    Accessible.name: help
                    onClicked: root.viewModel.copy()
                    contentItem: AssistantCopiedLook {
                        copied: root.viewModel.copied
                        idleText: qsTr("Copy")
                        copiedText: qsTr("Copied")
                        symbolSize: 10.5
                        textSize: root.headerFont
                        color: copyTint.color

                        IslandHoverColor {
                            id: copyTint

                            resting: root.secondary
                            hovered: root.primary
                        }
                    }
                }
                IslandButton {
                    id: openButton

                    visible: root.viewModel.canOpenFullSize
                    kind: IslandButtonStyle.Text
                    Accessible.name: qsTr("Open Full Size")
                    onClicked: root.viewModel.openFullSize()
                    contentItem: Item {
                        implicitWidth: 16
                        implicitHeight: 14

                        SymbolIcon {
                            anchors.centerIn: parent
                            symbol: "arrow.up.left.and.arrow.down.right"
                            size: 10
                            weight: Font.DemiBold
                            color: openTint.color
                        }
                        IslandHoverColor {
                            id: openTint

                            resting: root.secondary
                            hovered: root.primary
                        }
                    }

                    HoverToolTip {
                        control: openButton
                        hovering: openButton.hovered
                        text: qsTr("Open Full Size")
                    }
                }
            }
        }

        Text {
            visible: root.viewModel.showsCode
            width: parent.width
            text: root.viewModel.code
            textFormat: Text.RichText
            wrapMode: Text.WrapAnywhere
            font.family: ThemeType.monospaceFamily
            // Code as typed: the monospaced face's ligatures would draw "-->" as one arrow.
            font.preferShaping: false
            font.pixelSize: root.viewModel.codeFontSize
            color: root.primary
        }

        Item {
            visible: root.viewModel.showsPicture
            width: parent.width
            height: root.viewModel.pictureHeight

            IslandButton {
                id: pictureButton

                anchors.horizontalCenter: parent.horizontalCenter
                width: root.viewModel.pictureWidth
                height: root.viewModel.pictureHeight
                kind: IslandButtonStyle.Rounded
                cornerRadius: 4
                Accessible.name: qsTr("Diagram")
                Accessible.description: qsTr("Open Full Size")
                onClicked: root.viewModel.openFullSize()
                contentItem: PictureThumbnailItem {
                    image: root.viewModel.picture
                    cornerRadius: 4
                }

                HoverHandler { cursorShape: Qt.PointingHandCursor }
                Rectangle {
                    anchors.fill: parent
                    radius: ThemeMetrics.assistantDiagramBadgeRadius
                    color: "transparent"
                    border.width: 1
                    border.color: ThemeColours.withAlpha(root.primary, pictureButton.hovered ? 0.25 : 0)
                }

                HoverToolTip {
                    control: pictureButton
                    hovering: pictureButton.hovered
                    text: qsTr("Open Full Size")
                }
            }
        }

        Item {
            visible: root.viewModel.showsPlaceholder
            width: parent.width
            height: Math.max(64, placeholder.implicitHeight)

            Row {
                id: placeholder

                anchors.centerIn: parent
                spacing: ThemeMetrics.spacingM

                ProgressSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 16
                    implicitHeight: 16
                    running: parent.visible
                    color: root.secondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Drawing diagram…")
                    font.pixelSize: root.placeholderFont
                    color: root.secondary
                }
            }
        }
    }
}
